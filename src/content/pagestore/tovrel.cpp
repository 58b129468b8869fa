#include "content/pagestore/tovrel.h"

#include <exception>
#include <stdexcept>

#include "content/pagestore/page_format.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Tabrix::IO {
namespace {

// Header, then index page 0 up to its only node: the deleted sentinel that every entry added to
// the file hangs below.
std::string EmptyFileBytes() {
  Header header;
  header.IndexRootPageID = 0;
  header.FreeIndexPageID = 0;
  header.LastPageID = 0;
  IndexPage page;
  page.PageID = 0;
  page.Nodes[0].ID.bytes.fill(0x7F);
  return EncodeHeader(header) + EncodeIndexPage(page);
}

}  // namespace

Tovrel::Tovrel(const std::filesystem::path& fileName, FileAccess fileAccess, LockRetry lockRetry) {
  if (!platform::Exists(fileName)) CreateEmptyFile(fileName, true);
  const bool writable = fileAccess != FileAccess::Read;
  auto file = platform::File::Open(
      fileName, writable ? platform::File::Access::ReadWrite : platform::File::Access::Read);
  if (!file) throw std::runtime_error(file.ErrorMessage());
  _fileStream.emplace(std::move(file).Value());
  _engine = std::make_unique<Engine>(*_fileStream, writable, lockRetry);
}

Tovrel::~Tovrel() {
  try {
    Dispose();
  } catch (...) {
    platform::Log::Exception(std::current_exception(), "disposing a page database");
  }
}

Engine& Tovrel::Opened() {
  if (!_engine) throw TovrelException("The store is disposed");
  return *_engine;
}

std::optional<EntryInfo> Tovrel::Read(const Guid& id, std::ostream& output) {
  return Opened().Read(id, output);
}

std::optional<EntryInfo> Tovrel::Read(const Guid& id, std::string& output) {
  return Opened().Read(id, output);
}

std::vector<EntryInfo> Tovrel::ListFiles() {
  return Opened().ListAllFiles();
}

void Tovrel::Dispose() {
  if (!_engine) return;
  // The lock and the file are let go also when writing back fails.
  struct Closer {
    Tovrel& store;
    ~Closer() {
      store._engine.reset();
      store._fileStream.reset();
    }
  } closer{*this};
  _engine->PersistPages();
}

void Tovrel::CreateEmptyFile(const std::filesystem::path& dbFileName, bool ignoreIfExists) {
  if (platform::Exists(dbFileName)) {
    if (ignoreIfExists) return;
    throw TovrelException("Database file {0} already exists", dbFileName.string());
  }
  // Written whole or not at all, so a failed creation leaves no half file to be mistaken for one.
  if (auto written = platform::WriteFileAtomic(dbFileName, EmptyFileBytes()); !written) {
    throw std::runtime_error(written.ErrorMessage());
  }
}

}  // namespace Tabrix::IO

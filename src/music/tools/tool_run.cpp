#include "music/tools/tool_run.h"

#include <system_error>

#include "core/tools/data_folders.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::AudioTools {

engine::Routine RunTool(platform::ProcessOptions options, std::shared_ptr<ToolOutcome> outcome) {
  auto started = platform::Process::Start(std::move(options));
  if (!started) {
    outcome->started = false;
    outcome->startError = started.ErrorMessage();
    co_return;
  }
  outcome->started = true;
  platform::Process process = std::move(started).Value();
  const auto gather = [&process, &outcome] {
    for (auto& line : process.TakeLines()) {
      outcome->output += line.text;
      outcome->lines.push_back(std::move(line.text));
    }
  };
  while (!process.Exited()) {
    gather();
    co_await engine::NextFrame();
  }
  gather();
  outcome->exitCode = process.ExitCode().value_or(-1);
}

std::string FileArgument(const std::filesystem::path& path) {
  std::error_code error;
  auto absolute = std::filesystem::absolute(path, error);
  if (error) absolute = std::filesystem::current_path(error) / path;
  return absolute.lexically_normal().string();
}

std::string LocalFileArgument(const std::filesystem::path& path) {
  return "file:" + FileArgument(path);
}

std::string AnalysisTempFolder() {
  const std::string folder = Tools::DataFolders::Writable().string() + "/Temp/";
  if (auto made = platform::CreateFolders(folder); !made) {
    platform::Log::Error("The analysis folder {} cannot be made: {}", folder, made.ErrorMessage());
  }
  return folder;
}

std::string Tail(const ToolOutcome& outcome, std::size_t lines) {
  if (!outcome.started) return outcome.startError;
  std::string text;
  const std::size_t from = outcome.lines.size() > lines ? outcome.lines.size() - lines : 0;
  for (std::size_t i = from; i < outcome.lines.size(); ++i) {
    if (!text.empty()) text += " | ";
    text += outcome.lines[i];
  }
  return text;
}

}  // namespace Zentri::AudioTools

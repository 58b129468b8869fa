// kordo-content: builds the content that ships, one output per call so that the build can run
// the calls in parallel and repeat each only when its sources change.
//   kordo-content package NAME DISPLAY --classes DIR --songs DIR --out FILE
//   kordo-content collections --content DIR --classes DIR --out DIR
//   kordo-content prompts --script FILE --out DIR
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "class_source.h"
#include "collections.h"
#include "content/page_writer.h"
#include "package_build.h"
#include "prompts.h"

int main(int argc, char** argv) {
  CLI::App app{"Builds the classes, packages and sequence collections of the game"};
  app.require_subcommand(1);

  std::string name, display;
  std::filesystem::path classes, songs, out;
  CLI::App* package = app.add_subcommand("package", "One content package");
  package->add_option("name", name, "File stem, such as KordoMainPackage")->required();
  package->add_option("display", display, "The title the menus show")->required();
  package->add_option("--classes", classes, "Folder of class sources")->required();
  package->add_option("--songs", songs, "Folder of rendered songs")->required();
  package->add_option("--out", out, "Package file to write")->required();

  std::filesystem::path content, outDir;
  CLI::App* collections = app.add_subcommand(
      "collections", "The sequence collections, survival definition and class-of-the-day list");
  collections->add_option("--content", content, "Folder of content sources")->required();
  collections->add_option("--classes", classes, "Folder of class sources")->required();
  collections->add_option("--out", outDir, "Folder of the packed data")->required();

  std::filesystem::path script;
  CLI::App* prompts = app.add_subcommand("prompts", "The instructor's spoken prompts");
  prompts->add_option("--script", script, "The prompts' text")->required();
  prompts->add_option("--out", outDir, "Folder of the voice clips")->required();

  CLI11_PARSE(app, argc, argv);
  try {
    if (*package) {
      builder::ClassLibrary library = builder::ReadClassLibrary(classes);
      builder::SongShelf shelf = builder::ReadSongShelf(songs);
      Tabrix::IO::WritePackage(out, builder::BuildPackageEntries(name, display, library, shelf));
    } else if (*prompts) {
      builder::WritePrompts(script, outDir);
    } else {
      builder::WriteCollections(content, builder::ReadClassLibrary(classes), outDir);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kordo-content: %s\n", e.what());
    return 1;
  }
  return 0;
}

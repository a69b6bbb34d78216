// Demonstration files: "演示/<vehicle>_<item>[_右].dem" in a folder that holds
// them, one shuffled record per line, CR LF line ends, at most 1001 lines.
// The program ships its demonstrations in its own folder and keeps the ones
// the user saves in the user's data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "demo/demo_buffer.h"

namespace pelvoro {

// The choices a demonstration file belongs to.
struct DemoChoice {
  std::string_view vehicleCaption;
  std::string_view itemCaption;
  std::string_view startSide;  // start-side suffix: "_右" or ""
};

// folder / "演示" / (vehicle + "_" + item + startSide + ".dem").
std::filesystem::path demoFilePath(const std::filesystem::path& folder, const DemoChoice& choice);

// The two folders that hold a "演示" folder.
struct DemoFolders {
  std::filesystem::path user;     // "<data home>/pelvoro", where saves go; empty when no home is known
  std::filesystem::path program;  // the program's folder, with the demonstrations shipped with it
};

// The user's folder follows the XDG rules: $XDG_DATA_HOME when it is an
// absolute path, else $HOME/.local/share when HOME is; then "pelvoro".
// The values are the environment's, "" when unset.
DemoFolders demoFolders(std::string_view xdgDataHome, std::string_view home,
                        const std::filesystem::path& programFolder);

// The folder whose file demonstration mode reads for the choice: the user's
// when it has the file, else the program's.
std::filesystem::path demoReadFolder(const DemoFolders& folders, const DemoChoice& choice);

// The lines of the file for the choice, unshuffled; nothing when the file is
// missing, unreadable or not a valid demonstration (see parseDemoFile).
std::optional<DemoLines> loadDemoFile(const std::filesystem::path& folder, const DemoChoice& choice);

// The same for any file, shuffled for `seedLength` (shuffleSeedLength of the captions).
std::optional<DemoLines> readDemoFile(const std::filesystem::path& file, std::size_t seedLength);

// The loader's check of a file's bytes: 1 to 1001 lines, ended by LF or CR LF
// (a final line end adds no line), each 2 to 254 bytes long and unshuffling into
// a text that holds "abc=", "def=" and "gh=". An empty file has nothing to
// replay and is not valid either.
std::optional<DemoLines> parseDemoFile(std::string_view content, std::size_t seedLength);

// The message box text when loading fails: the path in double quotation marks,
// then "不是有效的演示文件!".
std::string invalidDemoFileMessage(const std::filesystem::path& file);

struct DemoSaveResult {
  bool saved = false;
  std::string reason;  // why not, in words for the user; "" when saved
};

// Saves into the user's folder only: the program's folder may be read-only,
// and a shipped demonstration stays as it was shipped.
DemoSaveResult saveDemoFile(const DemoFolders& folders, const DemoChoice& choice, const DemoLines& lines);
// Saves into `folder`, creating its "演示" folder (and the folders above) when missing.
DemoSaveResult saveDemoFile(const std::filesystem::path& folder, const DemoChoice& choice, const DemoLines& lines);

// Writes the lines up to the first empty one, shuffled; the file's folder is
// created when missing, but not its parents. The bytes go to a temporary file
// of a name of its own in the same folder, reach the disk, and only then
// replace the old file: a save that fails or is killed leaves the old
// demonstration as it was. A temporary file left by a save that was killed is
// removed by the next save into that folder.
DemoSaveResult writeDemoFile(const std::filesystem::path& file, std::size_t seedLength, const DemoLines& lines);

}  // namespace pelvoro

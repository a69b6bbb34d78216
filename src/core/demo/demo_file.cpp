#include "demo/demo_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <random>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "demo/demo_record.h"
#include "demo/shuffle.h"

namespace pelvoro {

namespace fs = std::filesystem;

namespace {

// A valid file is never longer: every line at its longest with CR LF. A larger
// file is refused without reading it.
constexpr std::size_t kMaxFileBytes = kDemoLineCount * (kMaxShuffleLength + 2);

// Captions are UTF-8; a path made from char text would take the system's code page on Windows.
fs::path fromUtf8(std::string_view text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string toUtf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

constexpr std::array<std::pair<std::errc, std::string_view>, 8> kCauses{{
    {std::errc::permission_denied, "没有写入权限"},
    {std::errc::operation_not_permitted, "没有写入权限"},
    {std::errc::read_only_file_system, "磁盘是只读的"},
    {std::errc::no_space_on_device, "磁盘空间不足"},
    {std::errc::file_too_large, "文件超出了允许的大小"},
    {std::errc::not_a_directory, "路径上有同名的文件"},
    {std::errc::file_exists, "路径上有同名的文件"},
    {std::errc::is_a_directory, "路径上有同名的文件夹"},
}};

std::string failure(std::string_view what, const fs::path& path, std::error_code error) {
  std::string_view cause = "读写出错";
  for (const auto& [code, text] : kCauses)
    if (error == code) cause = text;
  return std::string(what) + "\"" + toUtf8(path) + "\"：" + std::string(cause) + "!";
}

// The system calls report their cause in errno.
std::error_code lastSystemError() { return {errno, std::generic_category()}; }

constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr std::string_view kDemoEnd = ".dem";

// The process that wrote a temporary file of a save, from its name
// ".<file name>.<process id>.<tag>.tmp"; 0 for "<file name>.tmp", the name
// earlier versions used; nothing for any other name.
std::optional<long> temporaryOwner(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
  name.remove_suffix(kTemporaryEnd.size());
  if (!name.starts_with('.')) return name.ends_with(kDemoEnd) ? std::optional<long>(0) : std::nullopt;
  name.remove_prefix(1);
  const auto tagDot = name.rfind('.');
  if (tagDot == std::string_view::npos || tagDot + 1 == name.size()) return std::nullopt;
  name = name.substr(0, tagDot);
  const auto ownerDot = name.rfind('.');
  if (ownerDot == std::string_view::npos || !name.substr(0, ownerDot).ends_with(kDemoEnd)) return std::nullopt;
  const std::string_view digits = name.substr(ownerDot + 1);
  long owner = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), owner);
  if (ec != std::errc{} || end != digits.data() + digits.size() || owner < 0) return std::nullopt;
  return owner;
}

// A save of this process is over by the time another one starts; another
// process is still writing while it runs.
bool stillBeingWritten(long owner) {
  if (owner <= 0 || owner == ::getpid() || owner > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM;
}

void removeStaleTemporaries(const fs::path& folder) {
  std::vector<fs::path> stale;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const auto owner = temporaryOwner(it->path().filename().native());
    if (owner && !stillBeingWritten(*owner)) stale.push_back(it->path());
  }
  for (const fs::path& file : stale) fs::remove(file, error);
}

// Opens a new file beside `file` under a name no other save uses; -1 with errno on failure.
int createTemporary(const fs::path& file, fs::path& temporary) {
  std::random_device random;
  for (int attempt = 0; attempt < 16; ++attempt) {
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
    temporary = file;
    temporary.replace_filename("." + file.filename().native() + "." + std::to_string(::getpid()) + "." + tag +
                               std::string(kTemporaryEnd));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Makes the rename itself durable; a file system that cannot sync a folder is left as it is.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file's bytes, or why the lines cannot be stored. Everything is shuffled
// before the disk is touched: a line that cannot be stored must not leave a
// file that would fail to load.
std::variant<std::string, DemoSaveResult> shuffledContent(const DemoLines& lines, std::size_t seedLength) {
  std::string content;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    const ShuffleResult shuffled = shuffleText(line, seedLength);
    if (shuffled.error != ShuffleError::None)
      return DemoSaveResult{false, std::string(shuffleErrorMessage(shuffled.error))};
    content += shuffled.text;
    content += "\r\n";
  }
  if (content.empty()) return DemoSaveResult{false, "没有可保存的演示记录!"};
  return content;
}

// Replaces `file` by `content` through a temporary file in its folder, which exists.
DemoSaveResult replaceFile(const fs::path& file, std::string_view content) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  removeStaleTemporaries(folder);

  fs::path temporary;
  const int fd = createTemporary(file, temporary);
  if (fd < 0) return {false, failure("无法写入演示文件", file, lastSystemError())};
  bool written = writeAll(fd, content) && ::fsync(fd) == 0;
  std::error_code writeError = written ? std::error_code{} : lastSystemError();
  if (::close(fd) != 0 && written) {
    written = false;
    writeError = lastSystemError();
  }
  std::error_code error;
  if (!written) {
    fs::remove(temporary, error);
    return {false, failure("无法写入演示文件", file, writeError)};
  }
  fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return {false, failure("无法替换演示文件", file, error)};
  }
  syncFolder(folder);
  return {true, ""};
}

}  // namespace

fs::path demoFilePath(const fs::path& folder, const DemoChoice& choice) {
  const std::string name = std::string(choice.vehicleCaption) + "_" + std::string(choice.itemCaption) +
                           std::string(choice.startSide) + ".dem";
  return folder / fs::path(u8"演示") / fromUtf8(name);
}

DemoFolders demoFolders(std::string_view xdgDataHome, std::string_view home, const fs::path& programFolder) {
  // The XDG rules: a relative XDG_DATA_HOME is not to be used.
  fs::path dataHome(xdgDataHome);
  if (!dataHome.is_absolute()) {
    const fs::path homeFolder(home);
    dataHome = homeFolder.is_absolute() ? homeFolder / ".local" / "share" : fs::path();
  }
  return {dataHome.empty() ? fs::path() : dataHome / "pelvoro", programFolder};
}

fs::path demoReadFolder(const DemoFolders& folders, const DemoChoice& choice) {
  std::error_code error;
  if (!folders.user.empty() && fs::is_regular_file(demoFilePath(folders.user, choice), error)) return folders.user;
  return folders.program;
}

std::optional<DemoLines> parseDemoFile(std::string_view content, std::size_t seedLength) {
  if (content.empty()) return std::nullopt;
  DemoLines lines;
  std::size_t count = 0;
  while (!content.empty()) {
    const auto end = content.find('\n');
    std::string_view line = content.substr(0, end);
    content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (count == lines.size()) return std::nullopt;  // more than 1001 lines
    ShuffleResult record = unshuffleText(line, seedLength);
    if (record.error != ShuffleError::None || !hasDemoKeys(record.text)) return std::nullopt;
    lines[count++] = std::move(record.text);
  }
  return lines;
}

std::optional<DemoLines> loadDemoFile(const fs::path& folder, const DemoChoice& choice) {
  return readDemoFile(demoFilePath(folder, choice), shuffleSeedLength(choice.vehicleCaption, choice.itemCaption));
}

std::optional<DemoLines> readDemoFile(const fs::path& file, std::size_t seedLength) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size > kMaxFileBytes) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte more than the size seen: a file that grew meanwhile is still caught by the limit.
  std::string content(static_cast<std::size_t>(size) + 1, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  if (in.bad()) return std::nullopt;
  content.resize(static_cast<std::size_t>(in.gcount()));
  if (content.size() > kMaxFileBytes) return std::nullopt;
  return parseDemoFile(content, seedLength);
}

std::string invalidDemoFileMessage(const fs::path& file) {
  // Built by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + string.
  std::string message = "\"";
  message += toUtf8(file);
  message += "\"不是有效的演示文件!";
  return message;
}

DemoSaveResult saveDemoFile(const DemoFolders& folders, const DemoChoice& choice, const DemoLines& lines) {
  if (folders.user.empty()) return {false, "不知道把演示保存在哪里：没有设置环境变量 HOME!"};
  return saveDemoFile(folders.user, choice, lines);
}

DemoSaveResult saveDemoFile(const fs::path& folder, const DemoChoice& choice, const DemoLines& lines) {
  auto content = shuffledContent(lines, shuffleSeedLength(choice.vehicleCaption, choice.itemCaption));
  if (const auto* refused = std::get_if<DemoSaveResult>(&content)) return *refused;
  const fs::path file = demoFilePath(folder, choice);
  std::error_code error;
  fs::create_directories(file.parent_path(), error);  // no error when they are already folders
  if (error) return {false, failure("无法创建演示文件夹", file.parent_path(), error)};
  return replaceFile(file, std::get<std::string>(content));
}

DemoSaveResult writeDemoFile(const fs::path& file, std::size_t seedLength, const DemoLines& lines) {
  auto content = shuffledContent(lines, seedLength);
  if (const auto* refused = std::get_if<DemoSaveResult>(&content)) return *refused;
  std::error_code error;
  if (file.has_parent_path()) {
    fs::create_directory(file.parent_path(), error);  // no error when it is already a folder
    if (error) return {false, failure("无法创建演示文件夹", file.parent_path(), error)};
  }
  return replaceFile(file, std::get<std::string>(content));
}

}  // namespace pelvoro

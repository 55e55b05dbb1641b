#include "core/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace zelto {

namespace {

constexpr int kMaxLinkHops = 40;  // as the kernel's own limit
constexpr mode_t kDefaultUmask = 022;
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";
constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kLinkTag = "link-";  // the vocabulary's backup link

std::string ParentDirectory(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

[[noreturn]] void Fail(const std::string& path, int error) {
  throw FileError(path, "Cannot write file " + path + ": " + std::strerror(error));
}

}  // namespace

// The file a path finally names once every symbolic link on the last step is
// followed: the new content replaces that file, and the links keep pointing
// at it. A link to a file not there yet names the file to create.
std::string LinkTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) Fail(path, errno);
    if (static_cast<std::size_t>(n) >= target.size()) Fail(path, ENAMETOOLONG);
    std::string next(target.data(), static_cast<std::size_t>(n));
    if (next.empty()) Fail(path, ENOENT);
    current = next.front() == '/' ? next : ParentDirectory(current) + "/" + next;
  }
  Fail(path, ELOOP);
}

namespace {

// The process's umask, read without setting it: changing it, even for a
// moment, would race with files other threads create.
mode_t CurrentUmask() {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  if (!status) return kDefaultUmask;
  mode_t mask = kDefaultUmask;
  char line[256];
  while (std::fgets(line, sizeof line, status)) {
    unsigned value = 0;
    if (std::sscanf(line, "Umask: %o", &value) == 1) {
      mask = static_cast<mode_t>(value & 0777);
      break;
    }
  }
  std::fclose(status);
  return mask;
}

// Whether the file's permission bits let this user write it. The superuser
// passes every permission check, so for it the bits alone tell: a file
// without any write bit was made read-only on purpose.
bool PermitsWriting(const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A temporary name beside the target. A name too long to take the suffix
// gets a short one: any name the file system takes can then be saved.
std::string TempPattern(const std::string& target) {
  const auto slash = target.find_last_of('/');
  const std::size_t nameLength = slash == std::string::npos ? target.size() : target.size() - slash - 1;
  if (nameLength + kTempSuffix.size() <= NAME_MAX) return target + std::string(kTempSuffix);
  return ParentDirectory(target) + "/." + std::string(kTempSuffix.substr(1));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool AllOf(std::string_view text, bool (*test)(char)) {
  for (const char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

}  // namespace

bool IsTemporaryFileName(std::string_view name) {
  const auto mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos) return false;
  const std::string_view tag = name.substr(mark + kTempMark.size());
  // mkstemp's six letters and digits, or the backup link's process id.
  if (tag.size() == kTempSuffix.size() - kTempMark.size()) {
    if (AllOf(tag, IsLetterOrDigit)) return true;
  }
  if (tag.size() > kLinkTag.size() && tag.substr(0, kLinkTag.size()) == kLinkTag) {
    return AllOf(tag.substr(kLinkTag.size()), IsDigit);
  }
  return false;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder, std::chrono::seconds minimumAge) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return 0;
  const std::time_t now = std::time(nullptr);
  int removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!IsTemporaryFileName(name)) continue;
    const std::string path = folder + "/" + std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // By the last write. A backup link made a moment ago to an old file
    // looks old; removing it only makes that load copy the backup instead.
    if (minimumAge.count() > 0 && now - st.st_mtime < minimumAge.count()) continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

void WriteFileSafely(const std::string& path, std::string_view bytes, Links links) {
  const std::string target = links == Links::Follow ? LinkTarget(path) : path;

  // The new file takes the old one's owner and mode; a new file, or one in a
  // link's place, gets the usual 0666 less the umask.
  struct stat old {};
  const bool replacing = ::lstat(target.c_str(), &old) == 0 && !S_ISLNK(old.st_mode);
  if (replacing) {
    if (S_ISDIR(old.st_mode)) Fail(path, EISDIR);
    if (!PermitsWriting(target, old)) Fail(path, EACCES);
  }
  const mode_t mode = replacing ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());

  std::string pattern = TempPattern(target);
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail(path, errno);
  const std::string tempPath(name.data());

  auto abandon = [&](int error) {
    ::close(fd);
    ::unlink(tempPath.c_str());
    Fail(path, error);
  };

  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      abandon(errno);
    }
    written += static_cast<std::size_t>(n);
  }
  if (replacing && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
    // Only possible for the owner's own groups or the superuser; otherwise
    // the file becomes the writer's, as any new file would.
    [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
  }
  if (::fchmod(fd, mode) != 0) abandon(errno);
  if (::fsync(fd) != 0) abandon(errno);
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    Fail(path, error);
  }
  if (::rename(tempPath.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(tempPath.c_str());
    Fail(path, error);
  }
  // Make the rename itself durable; a failure here leaves a complete file.
  const int dir = ::open(ParentDirectory(target).c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace zelto

// What the fuzz targets of file loaders share: a failed check ends the run
// with a crash the fuzzer records, and loaders that take a path read the
// input from a scratch file of the target's own.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zelto::fuzz {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// In memory where the system offers it: the disk is not what is tested.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view suffix)
      : path_(std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/zelto-fuzz-" +
              std::to_string(::getpid()) + "-" + std::string(suffix)) {}
  ~ScratchFile() { ::unlink(path_.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Rewritten in place for speed; returns the path.
  const std::string& Write(std::string_view bytes) const {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    Check(file != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
          std::fclose(file) == 0);
    return path_;
  }

 private:
  std::string path_;
};

}  // namespace zelto::fuzz

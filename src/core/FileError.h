#pragma once

#include <stdexcept>
#include <string>

namespace zelto {

// A file could not be read or written. The message names the file and the
// reason, ready to be shown to the learner.
class FileError : public std::runtime_error {
 public:
  FileError(std::string path, const std::string& message)
      : std::runtime_error(message), path_(std::move(path)) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace zelto

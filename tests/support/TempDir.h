// A fresh folder under /tmp (or under another folder given) with a Data/
// sub-folder, removed at the end of the test: the BaseDir of one test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zelto::test {

class TempDir {
 public:
  explicit TempDir(const std::string& parent = {});
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string Data(std::string_view name) const;  // path/Data/name

  void WriteFile(std::string_view relative, std::string_view bytes) const;
  std::string ReadFile(std::string_view relative) const;
  bool Exists(std::string_view relative) const;

 private:
  std::string path_;
};

}  // namespace zelto::test

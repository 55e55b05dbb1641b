// Saves killed at any moment lose nothing. A child process saves over and
// over as the program does (a full word list, a 49,998-entry vocabulary with
// the backup its load takes, the settings file) and is killed with SIGKILL,
// either at a random moment or while it is held just before one of its
// renames, where a killed save leaves its temporary file complete. After
// every kill:
//   - each file is byte for byte the version it held before the step under
//     way or the one that step writes, never anything else;
//   - the vocabulary's backup holds the vocabulary as it was last loaded;
//   - the only stray file is the temporary file of the step under way, the
//     start-up cleanup removes it, and the catalogue never offers it.
//
// By default some two hundred kills in a few seconds. ZELTO_KILL_CAMPAIGN=N
// kills N times for each kind of file; ZELTO_KILL_DIR=FOLDER saves there
// (on a disk, say, rather than in memory); ZELTO_KILL_SEED repeats a run.
// Each test prints its tally.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "VocabularyFixture.h"
#include "core/Catalogue.h"
#include "core/Clock.h"
#include "core/SafeWrite.h"
#include "core/Settings.h"
#include "core/TextFile.h"
#include "core/store/VocClassUnit.h"
#include "core/vocabulary/VocabularyTable.h"

namespace {

constexpr int kMaxFiles = 2;

// What the child is doing, in a page it shares with the parent. The child
// writes it in program order; the parent reads it once the child is dead.
struct Journal {
  std::atomic<int> committed[kMaxFiles];  // the version each file holds
  std::atomic<int> pendingFile;           // the file a step is writing, -1 for none
  std::atomic<int> pendingVersion;        // the version that step writes
  std::atomic<int> steps;                 // steps completed
  std::atomic<int> renames;               // renames begun
  std::atomic<int> holdAt;                // the rename the child is held before, -1 for none
  std::atomic<int> held;                  // 1 once the child waits there
};

Journal* gJournal = nullptr;
bool gInChild = false;

}  // namespace

// Every rename of this program comes here first: a definition in the
// executable takes the place of the C library's for the core's saves too.
// The child may be held just before one, between the write and the rename.
extern "C" int rename(const char* from, const char* to) noexcept {
  if (gInChild) {
    if (gJournal->renames.fetch_add(1) == gJournal->holdAt.load()) {
      gJournal->held.store(1);
      for (;;) ::pause();
    }
  }
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace zelto {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string ReadAll(const std::string& path) {
  auto bytes = ReadFileBytes(path, std::size_t{64} << 20);
  return bytes ? *bytes : std::string();
}

bool FileExists(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

// Runs one step of the child: the file is to hold the version once write()
// has returned.
template <typename Write>
void Step(int file, int version, Write write) {
  gJournal->pendingVersion.store(version);
  gJournal->pendingFile.store(file);
  write();
  gJournal->committed[file].store(version);
  gJournal->pendingFile.store(-1);
  gJournal->steps.fetch_add(1);
}

// A kind of file saved over and over by the child.
class Scenario {
 public:
  virtual ~Scenario() = default;
  // The files, by number; each is one of the versions at any time.
  virtual std::vector<std::string> Files() const = 0;
  virtual const std::vector<std::string>& Versions() const = 0;
  // The steps of one round of the child, and the renames they make.
  virtual int StepsPerRound() const = 0;
  virtual int RenamesPerRound() const = 0;
  // Lays the files out and records their versions in the journal.
  virtual void Prepare() = 0;
  // Steps until killed; the versions to write follow the journal.
  [[noreturn]] virtual void Run() = 0;
  // A change between two runs, as another program might make.
  virtual void BetweenRuns(std::mt19937&) {}
  // The next start reads the files as they were left.
  virtual void CheckNextStart() const = 0;
};

[[noreturn]] void ChildFails(const char* what) {
  std::fprintf(stderr, "the saving child failed: %s\n", what);
  std::_Exit(3);
}

// A word list of 999 entries; the two versions differ in a score and the
// languages of the header.
class WordListSaves final : public Scenario {
 public:
  explicit WordListSaves(const TempDir& dir) : dir_(dir) {
    for (int v = 0; v < 2; ++v) {
      lists_[v] = std::make_unique<TVoc>(clock_);
      TVoc& list = *lists_[v];
      list.BaseDir = dir.path();
      list.ListName = "Full";
      list.Language1 = v ? "De" : "En";
      list.Language2 = "Ru";
      char word[16];
      for (int i = 0; i < TVoc::kMaxEntries; ++i) {
        std::snprintf(word, sizeof word, "w%03d", i);
        AnsiString w = word, t = "t", tr = v ? "version b" : "version a";
        list.AddEntry(0, w, t, tr);
      }
      list.SetScores(500, {static_cast<std::uint16_t>(v), 0, 0, 0, 0});
      versions_.push_back(list.SaveToBytes());
    }
  }
  std::vector<std::string> Files() const override { return {dir_.Data("Full.gls")}; }
  const std::vector<std::string>& Versions() const override { return versions_; }
  int StepsPerRound() const override { return 1; }
  int RenamesPerRound() const override { return 1; }
  void Prepare() override {
    WriteFileSafely(Files()[0], versions_[0]);
    WriteFileSafely(dir_.Data(Catalogue::kFileName), "Full\r\n");
    gJournal->committed[0].store(0);
  }
  [[noreturn]] void Run() override {
    try {
      for (;;) {
        const int next = 1 - gJournal->committed[0].load() % 2;
        Step(0, next, [&] { lists_[next]->SaveToFile(); });
      }
    } catch (const std::exception& e) {
      ChildFails(e.what());
    }
  }
  void CheckNextStart() const override {
    TVoc list(clock_);
    list.BaseDir = dir_.path();
    list.ListName = "Full";
    ASSERT_TRUE(list.LoadFromFile());
    EXPECT_EQ(list.EntryCount, TVoc::kMaxEntries);
  }

 private:
  const TempDir& dir_;
  FixedClock clock_{45000.5};
  std::unique_ptr<TVoc> lists_[2];
  std::vector<std::string> versions_;
};

// The settings file: the defaults, and the same with the lines a run
// changes.
class SettingsSaves final : public Scenario {
 public:
  explicit SettingsSaves(const TempDir& dir) : dir_(dir) {
    settings_[0].WriteDefaultSettings();
    settings_[1].WriteDefaultSettings();
    settings_[1].Set(Settings::kLeft, "412");
    settings_[1].Set(Settings::kVocabularyPath, dir.Data("User.voc"));
    settings_[1].Set(30, "a line the program carries through");
    for (const auto& s : settings_) versions_.push_back(TextOfLines(s.lines()));
  }
  std::vector<std::string> Files() const override { return {dir_.Data("Vocab.ini")}; }
  const std::vector<std::string>& Versions() const override { return versions_; }
  int StepsPerRound() const override { return 1; }
  int RenamesPerRound() const override { return 1; }
  void Prepare() override {
    WriteFileSafely(Files()[0], versions_[0]);
    gJournal->committed[0].store(0);
  }
  [[noreturn]] void Run() override {
    try {
      for (;;) {
        const int next = 1 - gJournal->committed[0].load();
        Step(0, next, [&] { settings_[next].SaveToFile(Files()[0]); });
      }
    } catch (const std::exception& e) {
      ChildFails(e.what());
    }
  }
  void CheckNextStart() const override {
    Settings loaded;
    ASSERT_TRUE(loaded.LoadFromFile(Files()[0]));
    EXPECT_EQ(TextOfLines(loaded.lines()), versions_[gJournal->committed[0].load()]);
  }

 private:
  const TempDir& dir_;
  Settings settings_[2];
  std::vector<std::string> versions_;
};

// A vocabulary of 49,998 entries and its backup. A round loads the
// vocabulary (which takes the backup: a second name for a file as the
// program writes it, a copy of any other), changes one entry (deleted and
// added again: a full table refuses any insertion) and saves.
// Versions 0 and 1 are what the program writes; 2 and 3 are the same
// entries with other bytes after each text, as another program may leave
// them, which load as 0 and 1.
class VocabularySaves final : public Scenario {
 public:
  static constexpr int kVoc = 0, kBak = 1;

  explicit VocabularySaves(const TempDir& dir) : dir_(dir) {
    const int count = VocabularyTable::kMaxEntries;
    std::string records[2];
    char word[16];
    for (int v = 0; v < 2; ++v) {
      records[v].reserve(static_cast<std::size_t>(count) * vocabulary::kRecordSize);
      for (int i = 0; i < count; ++i) {
        std::snprintf(word, sizeof word, "w%05d", i);
        records[v] += test::VocRecord(word, "wQd", i == kChanged ? Translation(v) : "translation");
      }
    }
    versions_ = {records[0], records[1], Padded(records[0]), Padded(records[1])};
  }
  std::vector<std::string> Files() const override { return {dir_.Data("User.voc"), dir_.Data("User.bak")}; }
  const std::vector<std::string>& Versions() const override { return versions_; }
  int StepsPerRound() const override { return 2; }
  // The backup's link, or its copy for a file not as the program writes
  // it, and the save.
  int RenamesPerRound() const override { return 2; }
  void Prepare() override {
    WriteFileSafely(Files()[kVoc], versions_[0]);
    WriteFileSafely(Files()[kBak], versions_[0]);
    gJournal->committed[kVoc].store(0);
    gJournal->committed[kBak].store(0);
  }
  [[noreturn]] void Run() override {
    Settings settings;
    settings.Set(Settings::kVocabularyPath, Files()[kVoc]);
    VocabularyTable table(settings, dir_.path());
    for (;;) {
      const int loaded = gJournal->committed[kVoc].load() % 2;
      Step(kBak, loaded, [&] {
        if (!table.LoadVocabulary()) ChildFails("load");
      });
      // A full table takes a changed entry only once the old one is gone.
      const int next = 1 - loaded;
      table.DeleteVocabularyEntry(kChanged);
      table.AddVocabularyEntry(ChangedWord(), "wQd", Translation(next));
      Step(kVoc, next, [&] {
        if (!table.SaveVocabulary()) ChildFails("save");
      });
    }
  }
  void BetweenRuns(std::mt19937& random) override {
    const int onDisk = gJournal->committed[kVoc].load();
    if (onDisk < 2 && random() % 4 == 0) {
      WriteFileSafely(Files()[kVoc], versions_[onDisk + 2]);
      gJournal->committed[kVoc].store(onDisk + 2);
    }
  }
  void CheckNextStart() const override {
    Settings settings;
    settings.Set(Settings::kVocabularyPath, Files()[kVoc]);
    VocabularyTable table(settings, dir_.path());
    ASSERT_TRUE(table.LoadVocabularyWithoutBackup());
    EXPECT_EQ(table.VocabularyCount(), VocabularyTable::kMaxEntries);
    EXPECT_EQ(table.Translation(kChanged), Translation(gJournal->committed[kVoc].load() % 2));
  }

 private:
  static constexpr int kChanged = 25000;
  static std::string ChangedWord() { return "w25000"; }
  static std::string Translation(int version) { return version ? "version b" : "version a"; }
  static std::string Padded(std::string records) {
    for (std::size_t at = 0; at < records.size(); at += vocabulary::kRecordSize) {
      // The last byte of the translation's room: beyond every text here.
      records[at + vocabulary::kRecordSize - 1] = '\x7F';
    }
    return records;
  }

  const TempDir& dir_;
  std::vector<std::string> versions_;
};

// The kills of one scenario, by where the step under way was.
struct Tally {
  int kills = 0;
  int held = 0;           // held before a rename, the others at random moments
  int idle = 0;           // no step under way
  int beforeTemp = 0;     // the file as it was, no temporary file yet
  int writing = 0;        // the file as it was, the temporary file partly written
  int beforeRename = 0;   // the file as it was, the temporary file complete
  int renamed = 0;        // the new version in place
  int removedAtStart = 0;  // temporary files the start-up cleanup removed
};

// The folder the saves go to: ZELTO_KILL_DIR, else memory when the machine
// has a memory file system (a killed process leaves the same files there as
// on a disk, and saves cost no disk flush), else the temporary folder.
std::string KillFolder() {
  if (const char* dir = std::getenv("ZELTO_KILL_DIR")) return dir;
  return ::access("/dev/shm", W_OK | X_OK) == 0 ? "/dev/shm" : "";
}

int KillsPerScenario() {
  if (const char* n = std::getenv("ZELTO_KILL_CAMPAIGN")) return std::max(1, std::atoi(n));
  return 0;
}

unsigned Seed() {
  if (const char* s = std::getenv("ZELTO_KILL_SEED")) return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
  return std::random_device{}();
}

class SaveKill : public ::testing::Test {
 protected:
  void SetUp() override {
    void* page = ::mmap(nullptr, sizeof(Journal), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    gJournal = new (page) Journal();
    seed_ = Seed();
    random_.seed(seed_);
  }
  void TearDown() override {
    ::munmap(gJournal, sizeof(Journal));
    gJournal = nullptr;
  }

  // Starts the child; it is to be held before the rename numbered holdAt
  // (from 0), or never for -1.
  pid_t StartChild(Scenario& scenario, int holdAt) {
    gJournal->pendingFile.store(-1);
    gJournal->steps.store(0);
    gJournal->renames.store(0);
    gJournal->held.store(0);
    gJournal->holdAt.store(holdAt);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
      // A child held before a rename waits for ever: it goes with the test
      // if the test itself is ended.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) std::_Exit(4);
      gInChild = true;
      scenario.Run();
    }
    return child;
  }

  // Kills the child and reaps it; false when it had ended by itself.
  static bool Kill(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  // Waits for a condition; a busy machine may take its time.
  template <typename Condition>
  static bool Await(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // How long the child takes, from its start, for two rounds of steps on
  // this machine as loaded now: random kills fall within that span. The
  // files go on from where the run left them.
  double RoundsSpan(Scenario& scenario) {
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = StartChild(scenario, -1);
    EXPECT_GT(child, 0);
    if (child <= 0) return 0.01;
    EXPECT_TRUE(Await([&] { return gJournal->steps.load() >= 2 * scenario.StepsPerRound(); }));
    EXPECT_TRUE(Kill(child));
    const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Tally uncounted;
    CheckKill(scenario, false, uncounted);
    return span;
  }

  // Runs the scenario's child `kills` times and kills it; checks each time.
  void Campaign(Scenario& scenario, int kills, const char* name, Tally& tally) {
    scenario.Prepare();
    double span = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
      SCOPED_TRACE(std::string(name) + " kill " + std::to_string(kill) + " (ZELTO_KILL_SEED=" +
                   std::to_string(seed_) + ")");
      if (kill % 25 == 0) span = RoundsSpan(scenario);
      scenario.BetweenRuns(random_);
      const bool hold = kill % 3 == 0;  // every third kill, so that every run has some
      const int holdAt = hold ? static_cast<int>(random_() % (2 * scenario.RenamesPerRound())) : -1;
      const pid_t child = StartChild(scenario, holdAt);
      ASSERT_GT(child, 0);
      if (hold) {
        EXPECT_TRUE(Await([] { return gJournal->held.load() == 1; })) << "the child never came to the held rename";
      } else {
        std::this_thread::sleep_for(std::chrono::duration<double>(std::uniform_real_distribution<double>(0, span)(random_)));
      }
      ASSERT_TRUE(Kill(child)) << "the child ended by itself";
      CheckKill(scenario, hold, tally);
    }
    if (!HasFailure()) scenario.CheckNextStart();
  }

  // Each file holds the version it held before the step under way or the
  // one that step writes; the journal then follows the disk. True when the
  // step's version is in place.
  bool CheckFiles(Scenario& scenario) {
    const auto files = scenario.Files();
    const auto& versions = scenario.Versions();
    const int pendingFile = gJournal->pendingFile.load();
    bool renamed = false;
    for (int f = 0; f < static_cast<int>(files.size()); ++f) {
      const std::string bytes = ReadAll(files[f]);
      const int before = gJournal->committed[f].load();
      if (bytes == versions[before]) continue;
      const int after = gJournal->pendingVersion.load();
      EXPECT_TRUE(pendingFile == f && bytes == versions[after])
          << files[f] << " is neither version " << before << " nor the one being written ("
          << (pendingFile == f ? std::to_string(after) : "none") << ") but " << VersionOf(bytes, versions);
      gJournal->committed[f].store(after);
      renamed = true;
    }
    return renamed;
  }

  static std::string VersionOf(const std::string& bytes, const std::vector<std::string>& versions) {
    for (std::size_t v = 0; v < versions.size(); ++v) {
      if (bytes == versions[v]) return "version " + std::to_string(v);
    }
    return std::to_string(bytes.size()) + " bytes of no version";
  }

  enum class Temporary { None, Partial, Complete };

  // Only the step under way may leave a temporary file: one named after its
  // file, which the start-up cleanup removes and the catalogue never offers.
  Temporary CheckStrays(Scenario& scenario, Tally& tally) {
    const std::string data = dir_.path() + "/Data";
    const auto files = scenario.Files();
    std::vector<std::string> names, strays;
    for (const auto& entry : fs::directory_iterator(data)) {
      const std::string name = entry.path().filename().string();
      names.push_back(name);
      if (std::none_of(files.begin(), files.end(), [&](const std::string& f) { return entry.path() == f; }) &&
          name != Catalogue::kFileName) {
        strays.push_back(name);
      }
    }
    EXPECT_EQ(AvailableLists(names, Catalogue()), FileExists(data + "/Full.gls") ? std::vector<std::string>{"Full"}
                                                                                : std::vector<std::string>{});
    if (strays.empty()) return Temporary::None;
    const int pendingFile = gJournal->pendingFile.load();
    EXPECT_EQ(strays.size(), 1u) << "more than one file left: " << strays[0] << ", " << strays[1];
    EXPECT_GE(pendingFile, 0) << strays[0] << " left while no step was under way";
    if (pendingFile >= 0) {
      const std::string owner = fs::path(files[pendingFile]).filename().string() + ".tmp-";
      EXPECT_EQ(strays[0].rfind(owner, 0), 0u) << strays[0] << " left while " << owner << "... was being written";
    }
    EXPECT_TRUE(IsTemporaryFileName(strays[0])) << strays[0];
    const bool complete =
        pendingFile >= 0 && ReadAll(data + "/" + strays[0]) == scenario.Versions()[gJournal->pendingVersion.load()];
    const int removed = RemoveLeftoverTemporaryFiles(data, std::chrono::seconds(0));
    tally.removedAtStart += removed;
    EXPECT_EQ(removed, static_cast<int>(strays.size()));
    return complete ? Temporary::Complete : Temporary::Partial;
  }

  // Files, strays and where the kill fell.
  void CheckKill(Scenario& scenario, bool hold, Tally& tally) {
    ++tally.kills;
    tally.held += hold;
    const bool duringStep = gJournal->pendingFile.load() >= 0;
    const bool renamed = CheckFiles(scenario);
    const Temporary temporary = CheckStrays(scenario, tally);
    if (!duringStep) {
      ++tally.idle;
    } else if (renamed) {
      ++tally.renamed;
    } else if (temporary == Temporary::Complete) {
      ++tally.beforeRename;
    } else if (temporary == Temporary::Partial) {
      ++tally.writing;
    } else {
      ++tally.beforeTemp;
    }
    if (hold) {
      EXPECT_EQ(temporary, Temporary::Complete) << "held before a rename without a complete temporary file";
    }
  }

  static void Report(const char* name, const Tally& t) {
    std::printf("%s: %d kills (%d held before a rename, %d at random moments): %d between two saves, "
                "%d before the temporary file, %d while writing it, %d with it complete before the rename, "
                "%d after the rename; every file whole, %d temporary files removed by the start-up cleanup\n",
                name, t.kills, t.held, t.kills - t.held, t.idle, t.beforeTemp, t.writing, t.beforeRename,
                t.renamed, t.removedAtStart);
  }

  void RunCampaign(Scenario& scenario, int defaultKills, const char* name) {
    const int campaign = KillsPerScenario();
    Tally tally;
    Campaign(scenario, campaign ? campaign : defaultKills, name, tally);
    if (HasFailure()) return;
    Report(name, tally);
    // The holds reached the moment between a write and its rename.
    EXPECT_GT(tally.beforeRename, 0);
  }

  TempDir dir_{KillFolder()};
  unsigned seed_ = 0;
  std::mt19937 random_;
};

TEST_F(SaveKill, AFullWordListIsAlwaysOneVersionOrTheOther) {
  WordListSaves scenario(dir_);
  RunCampaign(scenario, 100, "word list (999 entries)");
}

TEST_F(SaveKill, TheSettingsFileIsAlwaysOneVersionOrTheOther) {
  SettingsSaves scenario(dir_);
  RunCampaign(scenario, 100, "settings");
}

TEST_F(SaveKill, TheVocabularyAndItsBackupStayWhole) {
  VocabularySaves scenario(dir_);
  RunCampaign(scenario, 12, "vocabulary (49,998 entries) and backup");
}

}  // namespace
}  // namespace zelto

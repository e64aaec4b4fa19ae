// Each figure is the median of runs that take turns with those of its floor.

#include "benchmark/process.h"
#include "editor/application.h"
#include "editor/frmEdit.h"
#include "library/companions.h"
#include "library/save_library.h"
#include "platform/paths.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace benchmark {
namespace {

namespace fs = std::filesystem;

// Odd, so that the median is a measured value: of 41 sorted runs it is the one at index 20, with
// 20 on either side.
constexpr int runs = 41;
constexpr int saveRuns = 5; // Each leaves its copies behind.

class Comparison {
public:
    void add(double ours, double floor) {
        ours_.push_back(ours);
        floor_.push_back(floor);
    }

    // Needs at least one add() before it. The last column is the ratio of the two medians, not the
    // median of the ratios: 30 ms over a floor of 10 ms prints as 3.00 x.
    void print(const char* work, const char* unit, const char* floorName) const {
        std::printf("%-46s %7.1f %-3s  %-14s %7.1f %-3s  %5.2f x\n", work, median(ours_), unit,
                    floorName, median(floor_), unit, median(ours_) / median(floor_));
        std::fflush(stdout);
    }

private:
    static double median(std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    }

    std::vector<double> ours_;
    std::vector<double> floor_;
};

// The offset keeps the numbers at six digits: 0 gives I_FS_PC_B100000 and 49,999 gives
// I_FS_PC_B149999. measureSave() builds its entries from the same names, so both must count from
// 0.
std::string baseName(int number) {
    return "I_FS_PC_B" + std::to_string(100'000 + number);
}

// The one real file lies beside the folder, as in large-drawing for large, so that it adds nothing
// to the listing and shares the file system, which hard links need. 50,000 links stay below the
// 65,000 that ext4 allows for a file.
void makeDrawings(const fs::path& folder, int count, bool withVariations) {
    fs::create_directory(folder);
    const fs::path drawing = folder.string() + "-drawing";
    fs::copy_file(EXAMPLES "/I_FS_PC_B36000.bmp", drawing);
    for (int number = 0; number < count; ++number) {
        // Links, as 50,000 copies would take more than a gigabyte.
        fs::create_hard_link(drawing, folder / (baseName(number) + ".bmp"));
        for (const auto& name : withVariations ? library::variationNames(baseName(number))
                                               : std::vector<std::string>()) {
            fs::create_hard_link(drawing, folder / name);
        }
    }
}

void measureStart() {
    // Programs started by spawn() inherit this working folder.
    fs::current_path(EXAMPLES);
    Comparison time;
    Comparison memory;
    for (int run = 0; run < runs; ++run) {
        const StartUp ours = measureStartUp(TENDARO);
        const StartUp floor = measureStartUp(BARE_WINDOW);
        time.add(ours.milliseconds, floor.milliseconds);
        memory.add(ours.residentMiB, floor.residentMiB);
    }
    time.print("start to a shown window", "ms", "bare Qt window");
    memory.print("memory after start", "MiB", "bare Qt window");
}

// From the key or click to the repainted window.
void measureBrowsing(const fs::path& large) {
    fs::current_path(large.parent_path());
    editor::frmEdit window(platform::folderOf(TENDARO));
    window.show();
    std::ignore = QTest::qWaitForWindowExposed(&window);
    auto* folders = window.findChild<controls::FolderList*>();
    auto* files = window.findChild<controls::FileList*>();
    // Picks the row by name and presses Return, which FolderList turns into folderChosen. match()
    // takes the first row that begins with the name, so the window must be showing either the
    // parent of the folder or a path that runs through it.
    const auto open = [folders](const fs::path& folder) {
        const auto* rows = folders->model();
        folders->setCurrentIndex(
            rows->match(rows->index(0, 0), Qt::DisplayRole, folder.filename().c_str()).at(0));
        QTest::keyClick(folders, Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    const auto click = [files](int row) {
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualRect(files->model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    };

    Comparison opening;
    Comparison clicking;
    for (int run = 0; run < runs; ++run) {
        const double floor = millisecondsOf([&] { runCommand({"ls", "-f", large}); });
        opening.add(millisecondsOf([&] { open(large); }), floor);
        // Run 7 clicks row 2, so that no two runs in succession click the same row.
        clicking.add(millisecondsOf([&] { click(run % 5); }), floor);
        // Checked outside the timing, as a click that missed would look very fast.
        if (files->selectedRow() != run % 5) {
            throw std::runtime_error("the click selected no drawing");
        }
        open(large.parent_path());
    }
    opening.print("open a folder of 50,000 drawings", "ms", "ls -f");
    clicking.print("click a drawing there", "ms", "ls -f");
}

/// Saves under a given path, and accepts nothing but the confirmation.
class SavingUser : public library::Dialogs {
public:
    explicit SavingUser(std::string path) : path_(std::move(path)) {}

    // A warning or an error from the save ends the benchmark through the handler in main(),
    // instead of being timed as a success.
    void tell(const library::Message& message) override {
        if (message.icon != library::Icon::Information) {
            throw std::runtime_error(message.text);
        }
    }
    bool confirm(const library::Message& /*question*/) override { return true; }
    std::string askForText(const std::string& /*prompt*/) override { return {}; }
    std::optional<std::string> askForFileToOpen(const library::FileRequest& /*request*/) override {
        return {};
    }
    std::optional<std::string> askForFileToSave(const library::FileRequest& /*request*/) override {
        return path_;
    }
    void showLibraryFile(const std::string& /*libraryFile*/) override {}
    void showHourglass(bool /*isShown*/) override {}

private:
    std::string path_;
};

/// Every entry announces variations. `sameFiles` holds just what the save has to copy.
void measureSave(const char* work, int entries, const fs::path& source, const fs::path& sameFiles) {
    std::vector<library::Entry> added;
    for (int number = 0; number < entries; ++number) {
        const auto record =
            library::LibraryRecord::compose({.epochs = {1},
                                             .vehicleType = "PC",
                                             .variations = true,
                                             .fileName = baseName(number) + ".bmp"});
        added.push_back({record, library::Origin::Added, source});
    }
    const fs::path targets = source.string() + "-copies";
    fs::create_directory(targets);

    Comparison first;
    Comparison repeated;
    for (int run = 0; run < saveRuns; ++run) {
        const std::string target = targets / std::to_string(run);
        // A new state for each run makes the first save start from LibraryMode::New; the second
        // works on the state that the first one left.
        library::EditorState state{.LibraryMode = mc_Rivelo::LibraryMode::New, .entries = added};
        SavingUser user(target + ".txt");
        const auto save = [&] { library::SaveLibrary(state, user); };
        ::sync();
        // Taken before the saves, on a path of its own: run 0 copies to 0cp and saves to 0.txt.
        // The sync counts the writing to disk into the floor.
        const double floor = millisecondsOf([&] {
            runCommand({"cp", "-r", sameFiles, target + "cp"});
            runCommand({"sync", "-f", target + "cp"});
        });
        first.add(millisecondsOf(save), floor);
        repeated.add(millisecondsOf(save), floor);
    }
    first.print(work, "ms", "cp -r, sync -f");
    repeated.print("save them again", "ms", "cp -r, sync -f");
}

} // namespace
} // namespace benchmark

// The handler belongs to the whole body, so scratch is destroyed, and its folder removed, before
// the message is printed.
int main(int argc, char** argv) try {
    using namespace benchmark;
    const QTemporaryDir scratch("/tmp/tendaro-benchmark-XXXXXX");
    const fs::path data = scratch.path().toStdString();
    // Set before the Application exists, and inherited by the programs that measureStart() runs.
    qputenv("XDG_RUNTIME_DIR", data.c_str());
    const editor::Application application(argc, argv);
    measureStart();

    makeDrawings(data / "large", 50'000, false);
    makeDrawings(data / "varied", 100, true);
    // These names equal the first 1000 of the large folder, so the floor copies the same files as
    // the save from there.
    makeDrawings(data / "thousand", 1000, false);
    measureBrowsing(data / "large");
    measureSave("save 100 entries with 40 variations each", 100, data / "varied", data / "varied");
    measureSave("save 1000 entries from the large folder", 1000, data / "large", data / "thousand");
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

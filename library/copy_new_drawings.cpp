/*
 * Copies the drawings of newly added entries, with the companions that their records announce,
 * into the library's subfolder for their vehicle type. Two kinds of trouble are kept apart. A file
 * that cannot be found or copied is noted, and the work goes on. A record that announces
 * companions which its file name cannot have stops the whole run. Both end up in one critical
 * message, and no message means that all went well.
 */
#include "library/copy_new_drawings.h"

#include "library/companions.h"
#include "platform/file_error.h"
#include "platform/paths.h"

#include <cerrno>
#include <map>
#include <utility>

namespace library {
namespace {

constexpr std::size_t failuresNamed = 5;

// Lives for one run and gathers its failures. It holds references to the library folder and the
// folder collection, so both must outlive it.
class DrawingCopier {
public:
    DrawingCopier(const LibraryFolder& libraryFolder, platform::Folders& folders)
        : libraryFolder_(libraryFolder), folders_(folders) {}

    /// Returns the text that stops the save if the record announces what its name cannot have.
    std::optional<std::string> copyEntry(const Entry& entry) {
        const LibraryRecord& record = entry.record;
        const std::string fileName = record.fileName();
        // Either may be missing without harm: that matters only if the record announces companions
        // built from it.
        const auto stem = DrawingName(fileName).animationStem();
        const auto base = DrawingName(fileName).base();

        // The drawing itself is copied before the companions are checked, so a stop does not undo
        // the copies already made.
        copy(entry, fileName);
        if (record.isAnimated()) {
            if (!stem) {
                return "Check Animation Drawing and PHASENLAENGE parameter!";
            }
            for (const std::string& frame : frameNames(*stem)) {
                copy(entry, frame);
            }
        }
        if (record.hasPantograph()) {
            if (!base) {
                return "Check Animation Drawing and SAR parameter!";
            }
            copy(entry, pantographName(*base));
        }
        if (record.hasVariations()) {
            if (!base) {
                return "Check Animation Drawing and Variations Files!";
            }
            copyVariations(entry, *base);
        }
        return std::nullopt;
    }

    /// Empty if no copy has failed.
    std::string failureReport() const {
        if (failures_.empty()) {
            return {};
        }
        // Says that the attributes file is saved, so it has to be written before the drawings are
        // copied.
        std::string text = "The Attributes File is saved, but these drawings were NOT copied:";
        // With seven failures, five are named and the last line reads "... and 2 more."
        for (std::size_t i = 0; i < std::min(failures_.size(), failuresNamed); ++i) {
            text.append("\r").append(failures_[i]);
        }
        if (failures_.size() > failuresNamed) {
            text += "\r... and " + std::to_string(failures_.size() - failuresNamed) + " more.";
        }
        return text;
    }

private:
    void copy(const Entry& entry, const std::string& name) {
        try {
            const auto source = folders_[entry.EntrySourceFolder].findFile(name);
            if (!source) {
                // A missing file is turned into the same error as a failed access, so that the one
                // handler below notes both.
                throw platform::FileError(platform::pathIn(entry.EntrySourceFolder, name), ENOENT);
            }
            copyFrom(*source, entry, name);
        } catch (const platform::FileError& error) {
            noteFailure(name, error);
        }
    }

    // Handles its own errors, so the handlers of its callers see only failures to find the source.
    // A failed copy is thus noted once, under the name of its file.
    void copyFrom(const std::string& source, const Entry& entry, const std::string& name) {
        try {
            using enum platform::IfIdentical;
            targetOf(entry).copyIn(source, name, entry.isConfirmed ? Keep : Replace);
        } catch (const platform::FileError& error) {
            noteFailure(name, error);
        }
    }

    platform::Folder& targetOf(const Entry& entry) {
        const std::string code = entry.record.vehicleTypeCode();
        // The reference points into the map, where a new code starts as null. If subfolder throws,
        // the null stays and the next drawing with this code tries again.
        platform::Folder*& target = targetsByCode_[code];
        if (target == nullptr) {
            target = &libraryFolder_.subfolder(code, folders_);
        }
        return *target;
    }

    // A candidate that cannot be tested may well exist, so it is a failure; but one, not forty.
    void copyVariations(const Entry& entry, std::string_view base) {
        bool isReported = false;
        for (const std::string& name : variationNames(base)) {
            try {
                // A candidate that does not exist is skipped without a note, since a drawing
                // seldom has all of them.
                if (const auto source = folders_[entry.EntrySourceFolder].findFile(name)) {
                    copyFrom(*source, entry, name);
                }
            } catch (const platform::FileError& error) {
                // exchange returns the old value: false the first time, which notes the failure,
                // and true from then on. Failed copies do not pass through here and are noted one
                // by one.
                if (!std::exchange(isReported, true)) {
                    noteFailure("variations of " + entry.record.fileName(), error);
                }
            }
        }
    }

    void noteFailure(const std::string& drawing, const platform::FileError& error) {
        failures_.push_back(drawing + " (" + error.what() + ")");
    }

    const LibraryFolder& libraryFolder_;
    platform::Folders& folders_;
    // The pointers are borrowed from subfolder and never deleted here.
    std::map<std::string, platform::Folder*> targetsByCode_;
    std::vector<std::string> failures_;
};

} // namespace

std::optional<Message> CopyNewDrawings(const std::vector<Entry>& entries,
                                       const LibraryFolder& libraryFolder,
                                       platform::Folders& folders) {
    DrawingCopier copier(libraryFolder, folders);
    std::optional<std::string> stop;
    for (auto entry = entries.begin(); entry != entries.end() && !stop; ++entry) {
        // Loaded entries are passed over, so their drawings are not copied again.
        if (entry->EntryOrigin == Origin::Added) {
            stop = copier.copyEntry(*entry);
        }
    }
    // Fetched even after a stop, so that failures noted before it are still told, below the reason
    // for the stop.
    std::string report = copier.failureReport();
    if (stop) {
        report = report.empty() ? *stop : *stop + "\r" + report;
    }
    if (report.empty()) {
        return std::nullopt;
    }
    return Message{report, Icon::Critical};
}

} // namespace library

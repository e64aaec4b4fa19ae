#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Kind { File, Folder, Other };

/// What `path` is once links are followed; Other if it is not there. Throws if it cannot be told.
Kind kindOf(const std::string& path);

/// Every name in a folder, in no order.
void forEachName(const std::string& folder, const std::function<void(std::string_view)>& visit);

/// Each list is sorted without regard to case.
struct FolderContents {
    std::vector<std::string> subfolders;
    std::vector<std::string> files;
};

/// All subfolders, and the files that end in `extension` (given in lower case) in any case.
/// A link into another share, which may never answer, is judged by its name: such a file or a
/// folder.
FolderContents readFolderContents(const std::string& folder, std::string_view extension);

} // namespace platform

#pragma once

namespace mc_Rivelo {

inline constexpr const char* applicationTitle = "Rivelo";

enum class LibraryMode {
    None, ///< "---": no library yet, so adding, erasing and saving are refused.
    New,  ///< "NEW": named, but never saved completely.
    Upd,  ///< "UPD": opened or saved.
};

} // namespace mc_Rivelo

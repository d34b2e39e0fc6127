#pragma once

#include <array>
#include <string>

namespace tv {

// Every field of the game's shared state with its default, made from the rows of GameConstants.def, the one
// list of them. GameConstants reaches each through a name of its own, and a fresh copy of this record is what
// a reset restores.
struct GameConstantValues {
    using Table = std::array<int, 10>;

    // The store's web pages; the host and the maker's developer id are settings of the build.
    static std::string DetailsPage(const std::string& packageId);
    static std::string DeveloperPage();

#define TV_GAME_KEY(name) TV_GAME_CONSTANT(std::string, name, #name)
#define TV_GAME_CONSTANT(type, name, ...) type name = __VA_ARGS__;
#include "state/GameConstants.def"
#undef TV_GAME_CONSTANT

    bool operator==(const GameConstantValues&) const = default;
};

// The state the whole game shares within one run: current selections, hand-over flags and counters, the
// names of the preference keys, and the store links. Static fields only, read and written directly by every
// subsystem on the main thread; none of them is persisted (what must survive goes to the preference store
// under the key names held here).
//
// The fields start at their defaults (GameConstantValues) before first use. The store links are built from
// the build's store settings, once, after the package ids: changing packageName later leaves them as they
// are.
class GameConstants {
public:
    using Table = GameConstantValues::Table;

    GameConstants() = delete;

    static inline GameConstantValues values;

    // Puts every field back to its default, the links included, so tests start from a fresh process's state.
    static void ResetForTests() { values = GameConstantValues{}; }

    // Last in the class: a preprocessor line among the members would change how the formatter lays them out.
#define TV_GAME_CONSTANT(type, name, ...) static inline type& name = values.name;
#include "state/GameConstants.def"
#undef TV_GAME_CONSTANT
#undef TV_GAME_KEY
};

} // namespace tv

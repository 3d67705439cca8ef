/*
 * Reads the sections of the old format and passes their contents on to `Central`, `Peripheral` and
 * `Moon`. `readSection` hands each line of a section to a callback, which parses it into `Entries`
 * and applies it. `setFile` has to come first, as the readers share one queue of lines and each
 * continues where the last one stopped.
 */
#include "content/levels/legacy/loader.h"

#include "content/catalogues/tower_store.h"
#include "content/levels/legacy/json_parser.h"
#include "flow/central.h"
#include "flow/moon.h"
#include "flow/peripheral.h"
#include "flow/util/enum_util.h"
#include "flow/util/get.h"
#include "monsters/enemy_stats.h"
#include "platform/core/strings.h"
#include "saves/multi_level_state_saver.h"
#include "stats/unit_stats.h"

namespace ombrevale {
namespace {

/// The entries of one line, by key.
struct Entries {
    JSONObject::Dictionary entries;

    static Entries of(const std::string& line) {
        JSONParser parser(line);
        // The answer is ignored: when a line breaks off, the entries read up to there are still
        // used.
        parser.parse(parser.root);
        return {std::move(parser.root)};
    }

    bool has(const std::string& key) const { return entries.contains(key); }
    std::string text(const std::string& key) const { return has(key) ? entries.at(key).value : ""; }
    // `absent` also stands in for a value that is not a number.
    int integer(const std::string& key, int absent = 0) const { return parseInt(text(key)).value_or(absent); }
    float real(const std::string& key) const { return parseFloat(text(key)).value_or(0); }
};

}  // namespace

std::string Loader::readSection(const std::function<void(const std::string&)>& read_line) {
    for (;;) {
        std::string line = takeLine();
        // The header that ends a section is already off the queue, so the caller must act on the
        // returned line or it is lost. After the last line `takeLine` answers ":", which ends this
        // loop too.
        if (line.starts_with(':')) return line;
        if (!line.empty()) read_line(line);
    }
}

void Loader::LoadInitFile() {
    takeLine();
    std::string line = takeLine();
    while (line != end_of_file) {
        if (line == ":toys") {
            line = LoadAllActors();
        } else if (line == ":monsters") {
            line = LoadAllEnemies();
        } else if (line == ":init_stats") {
            line = oldLoadStats(true);
        } else {
            // Skips an unknown header, and then the lines of its section one by one, until a known
            // header turns up.
            line = takeLine();
        }
    }
}

std::string Loader::LoadAllActors() {
    return readSection(LoadActor);
}

std::string Loader::LoadAllEnemies() {
    return readSection(LoadEnemy);
}

std::string Loader::oldLoadActors(const std::string& what) {
    if (what != "Toys") return LoadAllEnemies();
    return readSection([](const std::string& line) { Central::Instance->setUnitStats(LoadActor(line), true); });
}

std::shared_ptr<unitStats> Loader::LoadActor(const std::string& line) {
    const Entries toy = Entries::of(line);
    std::shared_ptr<unitStats> kind = Central::Instance->getToy(toy.text("name"));
    // A kind that already exists keeps its cost, building, island type and ammo; the line can
    // change only its level cap. A new kind is registered here, so later lines with its name find
    // it.
    if (!kind) {
        const RuneType rune_type = EnumUtil::EnumFromString(toy.text("rune_type"), RuneType::Null);
        const ToyType toy_type = EnumUtil::EnumFromString(toy.text("toy_type"), ToyType::Null);
        kind = std::make_shared<unitStats>(toy.text("name"), rune_type, toy_type);
        kind->setCost(TowerStore::costType(rune_type, toy_type), toy.integer("cost"));
        kind->required_building = toy.text("required_building");
        kind->island_type = EnumUtil::EnumFromString(toy.text("islandtype"), IslandType::Permanent);
        kind->ammo = toy.integer("ammo", kind->ammo);
        Central::Instance->setUnitStats(kind, false);
    }
    // Without "max_lvl" the present cap is set again, unchanged.
    kind->setMaxLvl(toy.integer("max_lvl", kind->getMaxLvl()));
    return kind;
}

std::shared_ptr<enemyStats> Loader::LoadEnemy(const std::string& line) {
    const std::string name = Entries::of(line).text("name");
    const EnemyType type = EnumUtil::EnumFromString(name, EnemyType::Null);
    if (type == EnemyType::Null) {
        Log::error("Trying to initialize an unknown EnemyType from " + name);
        return nullptr;
    }
    // There is no search for an existing entry, so a name that is listed twice is added twice.
    return Central::Instance->enemies.emplace_back(std::make_shared<enemyStats>(type));
}

std::string Loader::oldLoadStats(bool init) {
    return readSection([init](const std::string& line) {
        const Entries stats = Entries::of(line);
        // This comes before the check of `init` because it applies in both modes.
        if (stats.text("delete_savegames") == "1") Central::Instance->game_saver->DeleteAllSaveGames();
        if (init) return;
        // Each line applies all three values and counts a missing one as 0, so splitting them over
        // several lines would overwrite the tile size with 0.
        Peripheral::Instance->addDreams(stats.real("dreams"), Vec3{}, false);
        Peripheral::Instance->SetHealth(stats.real("health"), false);
        Peripheral::Instance->tileSize = stats.real("tilesize");
    });
}

std::string Loader::oldLoadWishes() {
    // Dials are filled in the order of the lines, not by wish type, and there are as many as
    // `WishType` has members. Unused ones stay empty. Lines without both keys, or beyond the last
    // dial, are skipped.
    std::vector<std::optional<WishDial>> dials(enumMembers<WishType>().size());
    std::size_t count = 0;
    std::string next_header = readSection([&](const std::string& line) {
        const Entries quota = Entries::of(line);
        if (count == dials.size() || !quota.has("wishtype") || !quota.has("count")) return;
        dials[count++] = WishDial{Get::WishTypeFromString(quota.text("wishtype")), quota.integer("count")};
    });
    Moon::Instance->SetWishDials(std::move(dials));
    return next_header;
}

std::string Loader::oldLoadWaves() {
    Log::error("USE THE NEW FANCY LOADER FOR WAVES\n");
    // Takes no line from the queue, and the empty text is no section header.
    return "";
}

}  // namespace ombrevale

/*
 * Holds the constants of data version 1.30 and turns them into update statements. Costs, prices,
 * times and levels are compiled in, and the builders expand them into one Update per level, or per
 * thing and state. The Veg orders come from a CSV file instead, which loadVegOrderRows checks
 * completely before it returns a single row. An Update keeps columns and values as plain data; its
 * SQL pieces are made when quotedTable, assignments or text is called.
 */
#include "game/migration/Rows130.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/storage/Paths.h"
#include "game/persistence/SqlText.h"

namespace orchava::migration {

// Values are held as text. A quoted one is written as a string, the other kind as a number, so it
// must start with digits stoi can read, or stoi throws.
std::string Field::text() const {
  return quoted ? sqltext::is(column, value) : sqltext::is(column, std::stoi(value));
}

std::string Update::quotedTable() const { return sqltext::table(table); }

std::vector<std::string> Update::assignments() const {
  std::vector<std::string> out;
  out.reserve(set.size());
  for (const auto& f : set) out.push_back(f.text());
  return out;
}

// Splits on the number of keys in the same way as DataVersion130::send: one key or two. With none,
// at() throws; a third would be ignored.
std::string Update::text() const {
  if (keys.size() == 1) return sqltext::update(quotedTable(), assignments(), keys[0].text());
  return sqltext::update(quotedTable(), assignments(), keys.at(0).text(), keys.at(1).text());
}

namespace {

using std::to_string;

struct CoinsGems {
  int coins, gems;
};

// What raising a thing from states 0, 1 and 2 costs; state 3 costs nothing.
struct VegCosts {
  // Used in the ItemName key exactly as written, so case counts: PopCorn here, but Popcorn in the
  // Grain table.
  const char* name;
  // Indexed by the state being left: TJuice takes 700 coins and no gems from state 0, and 1800
  // coins and 12 gems from state 2.
  std::array<CoinsGems, 3> cost;
};

constexpr VegCosts kVegCosts[] = {
    {"TJuice", {{{700, 0}, {1200, 7}, {1800, 12}}}},
    {"CaJuice", {{{700, 2}, {1200, 7}, {1800, 10}}}},
    {"CuJuice", {{{700, 4}, {1200, 9}, {1800, 15}}}},
    {"PopCorn", {{{700, 2}, {900, 5}, {1200, 10}}}},
    {"FFries", {{{500, 2}, {750, 7}, {1000, 14}}}},
    {"TBasket", {{{500, 3}, {600, 5}, {700, 10}}}},
    {"TPlacing", {{{100, 0}, {750, 5}, {1000, 10}}}},
    {"BBasket", {{{500, 3}, {600, 5}, {700, 10}}}},
    {"Mixer", {{{500, 5}, {1000, 10}, {2000, 15}}}},
    {"CaBasket", {{{500, 3}, {600, 5}, {700, 10}}}},
    {"PBasket", {{{500, 3}, {600, 5}, {700, 10}}}},
    {"FMachine", {{{500, 3}, {1000, 9}, {2000, 12}}}},
    {"CoBasket", {{{500, 3}, {600, 5}, {700, 10}}}},
    {"PMachine", {{{500, 4}, {1000, 9}, {2000, 12}}}},
    {"CuBasket", {{{500, 3}, {600, 5}, {700, 8}}}},
    {"CBowl", {{{500, 5}, {1000, 10}, {1500, 15}}}},
    {"CPMachine", {{{500, 4}, {1000, 9}, {2000, 13}}}},
};

constexpr const char* kVegJuices[] = {"TJuice", "CaJuice", "CuJuice"};
// Indexed by state and shared by the three juices: 13 at state 0, 28 at state 3.
constexpr int kVegJuicePrice[4] = {13, 18, 23, 28};
constexpr const char* kVegMachines[] = {"JMachine", "FMachine", "CMachine", "CPMachine"};
// Indexed by state too, and the same for the four machines.
constexpr int kVegPrepareTime[4] = {4, 3, 2, 1};

// One level's values; the position in the table gives the level, so index 12 is level 13 with 150,
// 200 and CaJuice. The table's size is fixed at 40: a row left out would still compile, move the
// later levels down by one and leave a null juice at the end.
struct LevelRow {
  int time, target;
  const char* juice;
};

// Levels 1 to 40.
constexpr LevelRow kVegLevels[40] = {
    {140, 25, "TJuice"},   {135, 40, "TJuice"},   {135, 50, "TJuice"},   {180, 60, "TJuice"},
    {135, 65, "TJuice"},   {180, 70, "TJuice"},   {180, 75, "TJuice"},   {180, 85, "TJuice"},
    {270, 100, "TJuice"},  {225, 150, "TJuice"},  {150, 180, "TJuice"},  {187, 200, "TJuice"},
    {150, 200, "CaJuice"}, {150, 220, "CaJuice"}, {187, 240, "TJuice"},  {187, 250, "CuJuice"},
    {187, 265, "CaJuice"}, {187, 280, "TJuice"},  {225, 300, "CaJuice"}, {225, 315, "TJuice"},
    {150, 310, "CaJuice"}, {150, 340, "CuJuice"}, {150, 335, "TJuice"},  {150, 350, "TJuice"},
    {150, 380, "CuJuice"}, {150, 370, "CaJuice"}, {150, 385, "CuJuice"}, {150, 370, "CaJuice"},
    {150, 375, "CaJuice"}, {150, 415, "CuJuice"}, {140, 300, "CaJuice"}, {140, 430, "TJuice"},
    {140, 370, "CaJuice"}, {140, 400, "CuJuice"}, {140, 385, "CaJuice"}, {140, 430, "TJuice"},
    {140, 460, "CuJuice"}, {140, 490, "CuJuice"}, {140, 530, "CaJuice"}, {140, 600, "TJuice"},
};

// A later shop's thing: its price at states 0 to 3 and what raising it from states 0 to 2 costs.
struct ItemRow {
  const char* name;
  // Four prices against three costs: the top state still has a price, but nothing to be raised to.
  std::array<int, 4> price;
  std::array<CoinsGems, 3> cost;
};

// In this table and the three after it, TPlacing has price 0 at every state; only its upgrade
// costs vary.
constexpr ItemRow kGrainItems[] = {
    {"WSeeds", {3, 5, 7, 9}, {{{300, 4}, {650, 6}, {1000, 8}}}},
    {"TPlacing", {0, 0, 0, 0}, {{{300, 3}, {600, 6}, {900, 8}}}},
    {"BMachine", {3, 5, 7, 9}, {{{350, 5}, {800, 7}, {1000, 9}}}},
    {"BreadPlate", {3, 5, 7, 9}, {{{250, 2}, {500, 5}, {750, 8}}}},
    {"SSeeds", {5, 7, 9, 11}, {{{350, 4}, {750, 8}, {1000, 10}}}},
    {"SMachine", {3, 5, 7, 9}, {{{500, 5}, {750, 8}, {1000, 10}}}},
    {"SOil", {6, 8, 10, 12}, {{{300, 4}, {750, 7}, {900, 12}}}},
    {"Sauce", {3, 5, 7, 9}, {{{250, 3}, {500, 5}, {750, 7}}}},
    {"CSeeds", {6, 8, 10, 12}, {{{350, 5}, {750, 9}, {1000, 12}}}},
    {"CMachine", {3, 5, 7, 9}, {{{500, 6}, {700, 10}, {1000, 14}}}},
    {"Coffee", {7, 9, 11, 13}, {{{400, 7}, {700, 11}, {900, 15}}}},
    {"CoSeeds", {4, 6, 8, 10}, {{{350, 5}, {600, 8}, {800, 10}}}},
    {"Popcorn", {5, 7, 9, 11}, {{{300, 5}, {600, 10}, {1000, 15}}}},
    {"PMachine", {3, 5, 7, 9}, {{{400, 6}, {750, 10}, {1000, 15}}}},
};

constexpr ItemRow kAnimalItems[] = {
    {"Mango", {3, 5, 7, 9}, {{{500, 5}, {750, 7}, {1000, 10}}}},
    {"Strawberry", {4, 6, 8, 10}, {{{500, 5}, {750, 7}, {1000, 10}}}},
    {"Blueberry", {5, 7, 9, 11}, {{{500, 5}, {750, 7}, {1000, 10}}}},
    {"MMilk", {8, 10, 12, 14}, {{{600, 6}, {850, 8}, {1000, 10}}}},
    {"SMilk", {9, 11, 13, 15}, {{{600, 6}, {850, 8}, {1000, 10}}}},
    {"BMilk", {10, 12, 14, 16}, {{{650, 6}, {900, 8}, {1200, 10}}}},
    {"Vanilla", {4, 6, 8, 10}, {{{700, 7}, {1000, 10}, {1400, 12}}}},
    {"Chocolate", {6, 8, 10, 12}, {{{800, 8}, {1200, 12}, {1500, 15}}}},
    {"Cone", {2, 4, 6, 8}, {{{500, 5}, {800, 8}, {1000, 10}}}},
    {"Cow", {3, 5, 7, 9}, {{{500, 4}, {750, 7}, {1000, 10}}}},
    {"TPlacing", {0, 0, 0, 0}, {{{500, 5}, {750, 10}, {1000, 12}}}},
    {"Sewing", {3, 5, 7, 9}, {{{600, 6}, {1000, 9}, {1400, 12}}}},
    {"Pans", {3, 5, 7, 9}, {{{500, 5}, {900, 10}, {1200, 15}}}},
    {"Plates", {3, 5, 7, 9}, {{{500, 4}, {750, 7}, {1000, 10}}}},
    {"Hen", {3, 5, 7, 9}, {{{500, 4}, {800, 8}, {1000, 10}}}},
    {"IceCream", {3, 5, 7, 9}, {{{500, 5}, {800, 10}, {1000, 15}}}},
    {"Shirt", {15, 16, 17, 18}, {{{500, 4}, {850, 8}, {1200, 12}}}},
    {"MilkShake", {3, 5, 7, 9}, {{{600, 6}, {900, 9}, {1200, 12}}}},
    {"Glass", {3, 5, 7, 9}, {{{500, 2}, {750, 5}, {1000, 8}}}},
    {"Sheep", {3, 5, 7, 9}, {{{500, 5}, {850, 8}, {1200, 10}}}},
    {"Fish", {12, 13, 14, 15}, {{{500, 5}, {750, 8}, {1000, 10}}}},
    {"FishFry", {17, 19, 21, 23}, {{{500, 5}, {750, 7}, {1000, 10}}}},
};

constexpr ItemRow kFlowerItems[] = {
    {"RFlower", {3, 4, 5, 6}, {{{250, 5}, {500, 7}, {750, 10}}}},
    {"TPlacing", {0, 0, 0, 0}, {{{300, 4}, {600, 8}, {1000, 12}}}},
    {"YFlower", {5, 6, 7, 8}, {{{350, 7}, {650, 10}, {850, 13}}}},
    {"PFlower", {7, 8, 9, 10}, {{{300, 5}, {700, 10}, {1000, 15}}}},
    {"WFlower", {6, 7, 8, 9}, {{{300, 7}, {600, 11}, {900, 15}}}},
    {"Bokeh", {3, 5, 7, 9}, {{{350, 7}, {850, 10}, {1200, 13}}}},
    {"BasketBokeh", {4, 6, 8, 10}, {{{300, 5}, {700, 10}, {1200, 15}}}},
    {"GiftCard", {4, 6, 8, 10}, {{{200, 3}, {450, 7}, {700, 11}}}},
    {"FlowerVaseBokeh", {5, 7, 9, 11}, {{{600, 6}, {900, 9}, {1200, 12}}}},
    {"BokehPlace", {1, 2, 3, 4}, {{{300, 5}, {450, 7}, {800, 9}}}},
    {"FlowerVaseBokehPlace", {1, 2, 3, 4}, {{{300, 5}, {550, 8}, {800, 12}}}},
};

constexpr ItemRow kFruitItems[] = {
    {"AppleTree", {10, 11, 12, 13}, {{{500, 5}, {1000, 10}, {1500, 13}}}},
    {"TPlacing", {0, 0, 0, 0}, {{{500, 4}, {750, 8}, {1000, 12}}}},
    {"SaladBowls", {3, 4, 5, 6}, {{{500, 4}, {700, 7}, {1000, 9}}}},
    {"CuttingPlate", {2, 3, 4, 5}, {{{500, 5}, {750, 8}, {1000, 10}}}},
    {"MangoTree", {7, 8, 9, 10}, {{{500, 5}, {1000, 10}, {1500, 15}}}},
    {"JuiceMachine", {5, 6, 7, 8}, {{{500, 7}, {750, 9}, {1000, 14}}}},
    {"JuiceGlass", {3, 5, 7, 9}, {{{250, 0}, {500, 5}, {750, 8}}}},
    {"GrapesTree", {6, 7, 8, 9}, {{{500, 5}, {1000, 10}, {1500, 15}}}},
    {"BqSticks", {4, 5, 6, 7}, {{{500, 5}, {750, 9}, {1000, 13}}}},
    {"BqGrills", {3, 4, 5, 6}, {{{500, 7}, {750, 11}, {1000, 15}}}},
    {"BqPlates", {3, 4, 5, 6}, {{{500, 5}, {750, 7}, {1000, 9}}}},
    {"CakeMachine", {7, 9, 11, 13}, {{{500, 8}, {750, 12}, {1000, 15}}}},
    {"BananaTree", {5, 6, 7, 8}, {{{500, 5}, {1000, 10}, {1500, 15}}}},
    {"BerrysTree", {8, 9, 10, 11}, {{{500, 5}, {750, 7}, {1500, 12}}}},
    {"WaterBottle", {10, 11, 12, 13}, {{{500, 6}, {750, 8}, {1000, 10}}}},
};

// State 3 lies past the end of the array. It yields 0 coins and 0 gems rather than no update, so
// the top state's row is rewritten as well.
CoinsGems costAt(const std::array<CoinsGems, 3>& cost, int state) { return state < 3 ? cost[state] : CoinsGems{0, 0}; }

// The two-key update on a name column and `Status`, both keys in quotes.
Update byNameAndState(const char* table, const char* nameColumn, const char* name, int state,
                      std::vector<Field> set) {
  return Update{table, std::move(set), {{nameColumn, name}, {"Status", to_string(state)}}};
}

// N is deduced from the table, so an added row needs no count changed. Each row gives four
// updates: Mango at state 1 sets Price 5, Coins 750 and Gems 7; at state 3 it sets Price 9 and
// both costs to 0.
template <size_t N>
std::vector<Update> itemUpdates(const ItemRow (&rows)[N]) {
  std::vector<Update> out;
  for (const auto& r : rows)
    for (int s = 0; s < 4; ++s) {
      auto c = costAt(r.cost, s);
      out.push_back(byNameAndState("ItemDetails", "ItemName", r.name, s,
                                   {{"Price", to_string(r.price[s])}, {"Coins", to_string(c.coins)},
                                    {"Gems", to_string(c.gems)}}));
    }
  return out;
}

}  // namespace

std::vector<Update> vegPriceAndCostUpdates() {
  std::vector<Update> out;
  for (const auto& r : kVegCosts)
    for (int s = 0; s < 4; ++s) {
      auto c = costAt(r.cost, s);
      out.push_back(byNameAndState("UpgradeItemsDetails", "ItemName", r.name, s,
                                   {{"Coins", to_string(c.coins)}, {"Gems", to_string(c.gems)}}));
    }
  // The juices already had their costs set above. This second pass touches only Price, so neither
  // update undoes the other, and the other things' prices are left alone.
  for (const char* juice : kVegJuices)
    for (int s = 0; s < 4; ++s)
      out.push_back(byNameAndState("UpgradeItemsDetails", "ItemName", juice, s, {{"Price", to_string(kVegJuicePrice[s])}}));
  for (const char* machine : kVegMachines)
    for (int s = 0; s < 4; ++s)
      out.push_back(byNameAndState("MachineDetails", "MachineName", machine, s,
                                   {{"PrepareTime", to_string(kVegPrepareTime[s])}}));
  return out;
}

std::vector<Update> vegLevelUpdates() {
  std::vector<Update> out;
  for (int i = 0; i < 40; ++i) {
    const auto& r = kVegLevels[i];
    // A single key, so send takes its one-key call. JuiceType is set in the same statement as the
    // time and target, so without that column the whole statement fails, and the step stays
    // pending.
    out.push_back(Update{kLevelTable,
                         {{"LevelTime", to_string(r.time)}, {"TargetCoins", to_string(r.target)}, {kJuiceTypeColumn, r.juice}},
                         {{"LevelNo", to_string(i + 1), false}}});
  }
  return out;
}

// Any other name, VegShop included, gives an empty list, which DataVersion130 takes to mean that
// no rewrite is known.
std::vector<Update> laterShopItemUpdates(const std::string& shopName) {
  if (shopName == "GrainShop") return itemUpdates(kGrainItems);
  if (shopName == "AnimalShop") return itemUpdates(kAnimalItems);
  if (shopName == "FlowerShop") return itemUpdates(kFlowerItems);
  if (shopName == "FruitShop") return itemUpdates(kFruitItems);
  return {};
}

// Rewrites all three products of one customer in one level. Being an update, it changes a row that
// is already there and never adds one.
Update orderUpdate(const OrderRow& row) {
  return Update{"OrderManagementTable",
                {{"Product1", row.product1}, {"Product2", row.product2}, {"Product3", row.product3}},
                {{"LevelNo", to_string(row.levelNo)}, {"CustomerNo", to_string(row.customerNo)}}};
}

// The match is exact, case included: PopCorn passes and Popcorn does not. An empty field is
// refused as well.
bool isVegOrderCode(const std::string& code) {
  static const char* const codes[] = {"Tomato", "Potato", "Carrot", "Corn",   "Brinjal", "Cucumber", "TJuice",
                                      "CaJuice", "CuJuice", "FFries", "PopCorn", "CBowl",  "N"};
  for (const char* c : codes)
    if (code == c) return true;
  return false;
}

std::string vegOrderRowsPath() { return ov::Paths::join(ov::Paths::appData(), "migration/VegOrders1.30.csv"); }

namespace {

bool parseNumber(const std::string& s, int& out) {
  // At most four digits keeps the result at 9999 or below, so the sum cannot overflow. Signs and
  // spaces are refused in the loop, and out is written only on success.
  if (s.empty() || s.size() > 4) return false;
  int v = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  out = v;
  return true;
}

std::string lineText(int n) { return "line " + std::to_string(n) + " "; }

std::vector<std::string> splitFields(const std::string& line) {
  std::vector<std::string> out;
  std::stringstream ss(line);
  std::string f;
  while (std::getline(ss, f, ',')) out.push_back(f);
  // getline yields no field after a final comma, so the empty one is added by hand:
  // "13,1,Corn,Corn," gives five fields, not four, and the last is then reported as an unknown
  // item.
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

}  // namespace

// All or nothing: the first bad line ends the load with nullopt and a message naming the path, so
// a step never sends part of a file. The caller may pass a null error.
std::optional<std::vector<OrderRow>> loadVegOrderRows(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::optional<std::vector<OrderRow>> {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  };
  // Binary mode may leave a carriage return at a line's end. Rows have it removed below; the
  // header test compares only the start of its line, so one there does not matter.
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::string line;
  if (!std::getline(in, line) || line.rfind("LevelNo,CustomerNo,Product1,Product2,Product3", 0) != 0)
    return fail("has no header line");
  std::vector<OrderRow> rows;
  int lineNo = 1;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    auto f = splitFields(line);
    OrderRow r;
    // The field count is tested first, because the indexes after it rely on there being five.
    if (f.size() != 5 || !parseNumber(f[0], r.levelNo) || !parseNumber(f[1], r.customerNo) || r.customerNo < 1)
      return fail(lineText(lineNo) + "is not a level, a customer and three items");
    r.product1 = f[2];
    r.product2 = f[3];
    r.product3 = f[4];
    for (const auto* p : {&r.product1, &r.product2, &r.product3})
      if (!isVegOrderCode(*p)) return fail(lineText(lineNo) + "orders the unknown item \"" + *p + "\"");
    if (!rows.empty()) {
      const auto& prev = rows.back();
      // Rows must rise strictly by level, then by customer: 14,1 may follow 13,5, but a second
      // 13,5 is refused, so no order is rewritten twice with the later row winning.
      if (r.levelNo < prev.levelNo || (r.levelNo == prev.levelNo && r.customerNo <= prev.customerNo))
        return fail(lineText(lineNo) + "is out of order");
    }
    rows.push_back(std::move(r));
  }
  // An empty list would add no failure to the tally, and the step could be marked done without any
  // order written.
  if (rows.empty()) return fail("holds no rows");
  return rows;
}

}  // namespace orchava::migration

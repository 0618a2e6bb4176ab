/*
 * Feeds small hand-written tables to TableParser and checks the rows, exceptions and log lines
 * that come back. Row is the target type, and ReadCell reduces a conversion to a table of one
 * column and one cell. Whole tables then cover column binding, start rows, error wording and
 * damaged text. A cell that does not convert raises FormatError, while a table with too few lines
 * gives an empty result.
 */
#include "framework/tables/table_parser.hpp"

#include <gmock/gmock.h>

#include "engine/core/fields.hpp"
#include "engine/core/random.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/obstacle_type.hpp"
#include "framework/tables/table_util.hpp"
#include "support/engine.hpp"
#include "support/tables.hpp"

namespace game {
namespace {

using support::TableText;
using testing::Contains;
using testing::ElementsAre;

const std::string kTooFewLines = "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：";

// The defaults show whether a cell was written: whole stays -1 and text stays "unset" if the table
// gives them nothing.
struct Row {
    void Fields(FieldList& fields) {
        fields("whole", whole)("small", small)("real", real)("exact", exact)("text", text)("kind", kind);
    }

    int whole = -1;
    uint8_t small = 0;
    float real = 0;
    double exact = 0;
    std::string text = "unset";
    ObstacleType kind{};
};

// at(0) throws out_of_range if no row was read, which is not a FormatError, so a silently skipped
// cell cannot pass the failure test.
Row ReadCell(const std::string& name, const std::string& cell) {
    return *TableParser::ParseValue<Row>(TableText(name + "\n" + cell)).at(0);
}

TEST(FrameworkTableParser, CellsConvertByTheTypeOfTheirField) {
    const std::pair<const char*, int> integers[] = {{" 7 ", 7},      {"+7", 7},     {"-2147483648", INT32_MIN},
                                                    {"3.0", 3},      {"1e3", 1000}, {"1,000", 1000},
                                                    {"5.000001", 5}, {"0.0", 0}};
    for (const auto& [cell, value] : integers) EXPECT_EQ(ReadCell("whole", cell).whole, value) << cell;

    const std::pair<const char*, float> floats[] = {{"1,5", 15}, {"-.5", -0.5f}, {" 2.5E-1", 0.25f}, {"4.", 4}};
    for (const auto& [cell, value] : floats) EXPECT_EQ(ReadCell("real", cell).real, value) << cell;

    // A cell of two quotes is one quote mark, not empty text, and three give two. Spaces stay,
    // though numbers ignore them.
    const std::pair<const char*, const char*> texts[] = {
        {R"("a""b")", R"(a"b)"}, {R"("x")", "x"}, {R"("")", R"(")"}, {R"(""")", R"("")"}, {" ab ", " ab "}};
    for (const auto& [cell, value] : texts) EXPECT_EQ(ReadCell("text", cell).text, value) << cell;

    EXPECT_EQ(ReadCell("small", "255").small, 255);
    EXPECT_EQ(ReadCell("exact", "0.1").exact, 0.1);
    EXPECT_EQ(ReadCell("kind", "HamA").kind, ObstacleType::HamA);
}

TEST(FrameworkTableParser, CellsThatDoNotConvertFailTheTable) {
    // 3e9 is above the int32 limit 2147483647 and 1e99 above the float range. Commas are dropped
    // as digit separators, but may neither lead nor follow the decimal point.
    const std::pair<const char*, const char*> cases[] = {
        {"whole", "2.5"}, {"whole", "x"},   {"whole", "3e9"}, {"whole", "+-1"},  {"whole", " "},
        {"real", "nan"},  {"real", "-inf"}, {"real", "0x10"}, {"real", "1.0,5"}, {"real", "1e99"},
        {"real", ",5"},   {"small", "256"}, {"small", "-1"},  {"kind", "hama"}};
    for (const auto& [name, cell] : cases) EXPECT_THROW(ReadCell(name, cell), FormatError) << name << " " << cell;
}

TEST(FrameworkTableParser, ColumnsBindByNameAndEmptyNamesShiftThem) {
    // Dropping the empty name leaves unknown, whole, text, whole, so 9¦1¦a¦2 writes whole twice, 1
    // and then 2. In 9¦3¦¦ the empty cells write nothing, which keeps 3 and "unset". Blank lines
    // make no rows.
    const auto rows =
        TableParser::ParseValue<Row>(TableText("unknown¦¦whole¦text¦whole\r\n\r\n9¦1¦a¦2¦surplus\r9¦3¦¦\n\n9\n"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->whole, 2);
    EXPECT_EQ(rows[0]->text, "a");
    EXPECT_EQ(rows[1]->whole, 3);
    EXPECT_EQ(rows[1]->text, "unset");
    EXPECT_EQ(rows[2]->whole, -1);
}

TEST(FrameworkTableParser, StartRowsComeFirstAndExtraSlotsStayEmpty) {
    const auto blank = std::make_shared<Row>();
    const auto rows = TableParser::ParseValue<Row>(TableText("whole\n5"), 2, {blank});
    EXPECT_THAT(rows, ElementsAre(blank, testing::Pointee(testing::Field(&Row::whole, 5)), nullptr, nullptr));
    // Without a value line the start row and the 2 extra slots are left out as well.
    EXPECT_THAT(TableParser::ParseValue<Row>(TableText("whole"), 2, {blank}), testing::IsEmpty());
}

TEST(FrameworkTableParser, ErrorsAreLoggedInTheirExactWords) {
    support::ReplaceTable("short", "whole");
    // The blank line is not counted, so b¦2.5 is row 4, after the titles, the names and a¦1.
    // Columns count from 1.
    support::ReplaceTable("bad", "text¦whole\na¦1\n\nb¦2.5");
    const std::string badText = TableText("real\nx");
    support::LogCapture log;

    EXPECT_TRUE(TableParser::Parse<Row>("short").empty());
    EXPECT_THROW(TableParser::Parse<Row>("bad"), FormatError);
    EXPECT_TRUE(TableParser::ParseValue<Row>("").empty());
    EXPECT_TRUE(TableParser::ParseValue<Row>("a\nb").empty());
    EXPECT_THROW(TableParser::ParseValue<Row>(badText), FormatError);
    EXPECT_TRUE(TableParser::ParseTable("nowhere").empty());

    const std::string expected[] = {"name:short",
                                    kTooFewLines + "short",
                                    "ParseError: Row=4 Column=2 Name=whole Want=Int32 Get=2.5",
                                    "表格文件解析错误：name:bad,error:\"2.5\" is not in a correct format",
                                    "数据为空",
                                    kTooFewLines + "a\nb",
                                    "ParseError: Row=3 Column=1 Name=real Want=Single Get=x",
                                    "表格文件行数错误：" + badText,
                                    "无法加载表格文件：nowhere"};
    for (const std::string& line : expected) EXPECT_THAT(log.lines, Contains(line));
}

TEST(FrameworkTableParser, DamagedTextIsReadOrRejectedButNeverCrashes) {
    const std::string sound =
        TableText("whole¦small¦real¦exact¦text¦kind\n1,000¦2¦-3.5e1¦4¦\"a\"\"\"¦Ramp\n5¦6¦7¦8¦é¦Null");
    constexpr std::string_view kTrouble = "\t\r\n\",.+-eE09\xff";
    int read = 0, rejected = 0;
    // Only FormatError counts as a rejection; another exception escapes and fails the test. An
    // empty result raises neither counter.
    const auto parse = [&](const std::string& text) {
        try {
            read += !TableParser::ParseValue<Row>(text).empty();
        } catch (const FormatError&) {
            ++rejected;
        }
    };

    for (size_t length = 0; length < sound.size(); ++length) parse(sound.substr(0, length));
    RandomSource random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string text = sound;
        for (int changes = random.Range(1, 30); changes > 0; --changes) {
            const char anyByte = static_cast<char>(random.Next());
            text[random.Next() % text.size()] = round % 2 ? anyByte : kTrouble[random.Next() % kTrouble.size()];
        }
        parse(text);
    }
    // Both counts must be high, or the damage would exercise only one of the two outcomes.
    EXPECT_GT(read, 100);
    EXPECT_GT(rejected, 100);
}

TEST(FrameworkTableParser, ListsKeepTheirEmptyPieces) {
    EXPECT_THAT(TableUtil::IntArray("12|x||7"), ElementsAre(12, 0, 0, 7));
    // Splitting an empty string still gives one piece, which reads as 0 like the x above.
    EXPECT_THAT(TableUtil::IntArray(""), ElementsAre(0));
    EXPECT_THAT(TableUtil::StringArray("a||b"), ElementsAre("a", "", "b"));
}

}  // namespace
}  // namespace game

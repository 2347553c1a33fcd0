/*
 * Tests StringTable: loading a driver file into lines, choosing a current entry with select and
 * reading it through text, and how load, clear and append reset or fill it. It also checks that an
 * index out of range is refused without losing the current entry. The fixture writes the same
 * four-line driver before each test.
 */
#include "core/stringtable.h"

#include "core/printers.h"
#include "core/textlines.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

class StringTableTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The bytes give four lines: "zero", an empty line between the lone CR and the CRLF, "
        // two  " with its blanks, and "three" with no terminator.
        ASSERT_TRUE(writeFileWhole(m_driver, "zero\r\r\n  two  \r\nthree"));
    }

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is set up from a folder that already exists.
    const QString m_driver = m_dir.filePath(u"LANGUAGE.DRV"_s);
    StringTable m_table;
};

TEST_F(StringTableTest, LoadsEveryLineWithEmptyLinesAsASpace)
{
    ASSERT_TRUE(m_table.load(m_driver));

    EXPECT_EQ(m_table.count(), 4);
    EXPECT_EQ(m_table.line(0), u"zero"_s);
    // The empty second line is stored as a single space.
    EXPECT_EQ(m_table.line(1), u" "_s);
    EXPECT_EQ(m_table.line(2), u"  two  "_s);
    EXPECT_EQ(m_table.line(3), u"three"_s);
}

TEST_F(StringTableTest, LoadingAgainReplacesTheEntriesAndTheCurrentOne)
{
    ASSERT_TRUE(m_table.load(m_driver));
    ASSERT_TRUE(m_table.select(2));

    ASSERT_TRUE(m_table.load(m_driver));
    EXPECT_EQ(m_table.count(), 4);
    // Reloading drops the selection, so text is empty though entry 2 exists again.
    EXPECT_EQ(m_table.text(), u""_s);
}

TEST_F(StringTableTest, AFileThatCannotBeReadLeavesTheTableEmpty)
{
    ASSERT_TRUE(m_table.load(m_driver));
    ASSERT_TRUE(m_table.select(0));

    EXPECT_FALSE(m_table.load(m_dir.filePath(u"missing.drv"_s)));
    EXPECT_EQ(m_table.count(), 0);
    // A failed load empties the table, and line on an empty table gives an empty string.
    EXPECT_EQ(m_table.line(0), u""_s);
}

TEST_F(StringTableTest, ClearLeavesNoCurrentEntry)
{
    m_table.append(u"kept"_s);
    ASSERT_TRUE(m_table.select(0));

    m_table.clear();
    EXPECT_EQ(m_table.count(), 0);
    EXPECT_EQ(m_table.text(), u""_s);
}

TEST(StringTable, AppendStoresAnEmptyTextAsASpace)
{
    StringTable table;
    table.append(u""_s);
    table.append(u" x "_s);

    EXPECT_EQ(table.line(0), u" "_s);
    EXPECT_EQ(table.line(1), u" x "_s);
}

class MissingEntry : public testing::TestWithParam<qsizetype>
{ };

TEST_P(MissingEntry, SelectingItFailsAndKeepsTheCurrentEntry)
{
    StringTable table;
    for (const QString& text : {u"zero"_s, u"one"_s, u"two"_s})
        table.append(text);
    // With no current entry, an index out of range gives an empty string.
    EXPECT_EQ(table.line(GetParam()), u""_s);

    ASSERT_TRUE(table.select(1));
    EXPECT_FALSE(table.select(GetParam()));
    EXPECT_EQ(table.text(), u"one"_s);
    // Once entry 1 is current, line with a missing index gives the current entry's text instead.
    EXPECT_EQ(table.line(GetParam()), u"one"_s);
}

// One past the end, far past it, -1 and the most negative qsizetype.
INSTANTIATE_TEST_SUITE_P(Indexes, MissingEntry, testing::Values(3, 157, -1, std::numeric_limits<qsizetype>::min()));

} // namespace

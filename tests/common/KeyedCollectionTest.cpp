/*
 * Checks sorted insertion into a keyed collection and the comparison behind its order. addSorted
 * works on an optional that it fills at the first successful insertion, and it reports refusals
 * through its result. Entries carry a tag beside the sort value, so the tests can read the
 * resulting order even where sort values are equal.
 */
#include "common/KeyedCollection.h"

#include <gtest/gtest.h>

using namespace common;

namespace {

QVariantMap entry(const QVariant &sortValue, const QString &tag = QString())
{
    return {{"Name", sortValue}, {"Tag", tag}};
}

QStringList tags(const KeyedCollection &collection)
{
    QStringList result;
    for (qsizetype i = 0; i < collection.count(); ++i)
        result << collection.item(i).value("Tag").toString();
    return result;
}

} // namespace

TEST(AddSorted, CreatesTheCollectionAndKeepsItSorted)
{
    std::optional<KeyedCollection> list;
    EXPECT_TRUE(addSorted(list, entry(5, "five"), "Name", "*5"));
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(addSorted(list, entry(1, "one"), "Name", "*1"));
    EXPECT_TRUE(addSorted(list, entry(3, "three"), "Name", "*3"));
    // An equal sort value goes behind the one already there, so insertion order decides among
    // equals.
    EXPECT_TRUE(addSorted(list, entry(3, "second three"), "Name", "")); // after the first 3, without key
    EXPECT_EQ(tags(*list), (QStringList{"one", "three", "second three", "five"}));
    EXPECT_EQ(list->indexOfKey("*3"), 1);
    // An empty key means no key, so it may repeat; the sorting test below adds six entries that
    // way.
    EXPECT_EQ(list->key(2), "");
}

TEST(AddSorted, DuplicateKeyOrMissingFieldLeavesTheCollection)
{
    std::optional<KeyedCollection> list;
    ASSERT_TRUE(addSorted(list, entry(2, "a"), "Name", "k"));
    // The sort value 1 would go in front of 2, but the key "k" is taken, so the entry is refused
    // before the order changes.
    EXPECT_FALSE(addSorted(list, entry(1, "b"), "Name", "k"));
    EXPECT_FALSE(addSorted(list, QVariantMap{{"Other", 1}}, "Name", "x"));
    EXPECT_EQ(tags(*list), QStringList{"a"});

    std::optional<KeyedCollection> none;
    EXPECT_FALSE(addSorted(none, QVariantMap{{"Other", 1}}, "Name", "x"));
}

TEST(AddSorted, TextsSortByCharacterCodes)
{
    std::optional<KeyedCollection> list;
    for (const char *name : {"beta", "Alpha", "alpha", "Beta", "10", "9"})
        ASSERT_TRUE(addSorted(list, entry(QString::fromUtf8(name), QString::fromUtf8(name)), "Name", ""));
    // Digits (from 48) come before capitals (from 65) and small letters (from 97). "10" precedes
    // "9" because '1' is less than '9'.
    EXPECT_EQ(tags(*list), (QStringList{"10", "9", "Alpha", "Beta", "alpha", "beta"}));
}

TEST(AddSorted, CompareValues)
{
    EXPECT_EQ(compareSortValues(2, 10), -1);    // numbers numerically
    EXPECT_EQ(compareSortValues("2", "10"), 1); // texts by codes
    EXPECT_EQ(compareSortValues(2.5, 2), 1);
    // The text "1" is not converted to a number, so 7 still comes first.
    EXPECT_EQ(compareSortValues(7, "1"), -1); // a number before any text
    EXPECT_EQ(compareSortValues("Z", "a"), -1);
    EXPECT_EQ(compareSortValues("a", "a"), 0);
}

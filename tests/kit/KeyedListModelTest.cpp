// How a keyed list lays a new list over the shown one: what it announces, that a view over it
// stays consistent (QAbstractItemModelTester watches every step), and that the lazy form makes a
// row only when one is asked for.

#include "kit/KeyedListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// "a1" is key a with value 1.
struct Item {
    QString key_;
    QString value;
    QString key() const { return key_; }
    friend bool operator==(const Item &, const Item &) = default;
};

QList<Item> items(const char *text) {
    QList<Item> list;
    for (const QString &word : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append({word.left(1), word.mid(1)});
    return list;
}

// What a model announced while a new list was laid over it, in one line: "-1+2" removed at row 1
// and inserted at row 2, "~0:1" changed rows 0 to 1.
struct Announcements {
    explicit Announcements(QAbstractItemModel &model) : m_model(model) {
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex &, int first, int last) {
            m_text << QStringLiteral("-%1:%2").arg(first).arg(last);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int first, int last) {
            m_text << QStringLiteral("+%1:%2").arg(first).arg(last);
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this](const QModelIndex &from, const QModelIndex &to) {
            m_text << QStringLiteral("~%1:%2").arg(from.row()).arg(to.row());
        });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { m_text << QStringLiteral("reset"); });
    }
    QString take() { return std::exchange(m_text, {}).join(QLatin1Char(' ')); }

private:
    QAbstractItemModel &m_model;
    QStringList m_text;
};

// Any complaint of the model tester fails the test that is running.
void failOnModelComplaints(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type != QtDebugMsg && context.category && QLatin1String(context.category) == QLatin1String("qt.modeltest"))
        ADD_FAILURE() << message.toStdString();
}

struct ModelComplaints {
    ModelComplaints() : m_previous(qInstallMessageHandler(failOnModelComplaints)) {}
    ~ModelComplaints() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

struct Case {
    const char *name;
    const char *before;
    const char *after;
    KeyedDiff diff;
    const char *announced;
};

const Case cases[] = {
    {"nothing changed", "a1 b1 c1", "a1 b1 c1", {3, 0, 0, 0, {}}, ""},
    {"a row at the head", "b1 c1", "a1 b1 c1", {0, 2, 0, 1, {}}, "+0:0"},
    {"a row at the tail", "a1 b1", "a1 b1 c1", {2, 0, 0, 1, {}}, "+2:2"},
    {"a row in the middle", "a1 c1", "a1 b1 c1", {1, 1, 0, 1, {}}, "+1:1"},
    {"a row out of the middle", "a1 b1 c1", "a1 c1", {1, 1, 1, 0, {}}, "-1:1"},
    {"a value changed in place", "a1 b1 c1", "a1 b2 c1", {3, 0, 0, 0, {{1, 1}}}, "~1:1"},
    {"runs of changed values at both ends", "a1 b1 c1 d1 e1", "a2 b2 c1 x1 d1 e2",
     {3, 2, 0, 1, {{0, 1}, {5, 5}}}, "+3:3 ~0:1 ~5:5"},
    {"a key twice, one of them goes", "a1 a2 b1", "a1 b1", {1, 1, 1, 0, {}}, "-1:1"},
    {"a key twice, both stay", "a1 b1 a1", "a1 a1", {1, 1, 1, 0, {}}, "-1:1"},
    {"two rows swap", "a1 b1 c1", "b1 a1 c1", {0, 1, 2, 2, {}}, "-0:1 +0:1"},
    {"the order reversed", "a1 b1 c1", "c1 b1 a1", {0, 0, 3, 3, {}}, "-0:2 +0:2"},
    {"from nothing", "", "a1 b1", {0, 0, 0, 2, {}}, "+0:1"},
    {"to nothing", "a1 b1", "", {0, 0, 2, 0, {}}, "-0:1"},
};

} // namespace

TEST(KeyedListModel, aNewListLiesOverTheShownOne) {
    for (const Case &c : cases) {
        const QList<Item> before = items(c.before);
        const QList<Item> after = items(c.after);
        const KeyedDiff diff = keyedDiff(
            before.size(), after.size(), [&](qsizetype i) { return before[i].key(); },
            [&](qsizetype i) { return after[i].key(); }, [&](qsizetype o, qsizetype n) { return before[o] == after[n]; });
        EXPECT_EQ(diff, c.diff) << c.name;

        ModelComplaints complaints;
        KeyedListModel<Item> eager;
        QAbstractItemModelTester eagerTester(&eager, QAbstractItemModelTester::FailureReportingMode::Warning);
        eager.setRows(before);
        Announcements eagerSaid(eager);
        eager.setRows(after);
        EXPECT_EQ(eagerSaid.take(), QLatin1String(c.announced)) << c.name;
        EXPECT_EQ(eager.rows(), after) << c.name;

        LazyKeyedListModel<Item, QString> lazy([](const Item &item) { return item.key(); },
                                               [](const Item &item) { return item.key() + item.value; });
        QAbstractItemModelTester lazyTester(&lazy, QAbstractItemModelTester::FailureReportingMode::Warning);
        lazy.setSources(before);
        Announcements lazySaid(lazy);
        lazy.setSources(after);
        EXPECT_EQ(lazySaid.take(), QLatin1String(c.announced)) << c.name;
        QStringList made;
        for (int row = 0; row < lazy.rowCount(); ++row)
            made << lazy.at(row);
        QStringList expected;
        for (const Item &item : after)
            expected << item.key() + item.value;
        EXPECT_EQ(made, expected) << c.name;
        // Both forms are one: a key two rows carry is the first of them.
        for (const Item &item : after) {
            const int first = int(std::find_if(after.cbegin(), after.cend(), [&](const Item &other) {
                                      return other.key() == item.key();
                                  }) - after.cbegin());
            EXPECT_EQ(eager.rowOf(item.key()), first) << c.name << ": " << item.key().toStdString();
            EXPECT_EQ(lazy.rowOf(item.key()), first) << c.name << ": " << item.key().toStdString();
        }
    }
}

// A row handed out stays where it is while a new list keeps it: a click's row, whose id selects,
// is read again after the selection laid the next list over the shown one.
TEST(KeyedListModel, aKeptRowStaysWhereItIs) {
    KeyedListModel<Item> model;
    model.setRows(items("a1 b1 c1 d1"));
    const Item *kept = &model.at(2);
    const Item *changed = &model.at(1);
    model.setRows(items("a1 b2 c1 d1"));
    EXPECT_EQ(&model.at(2), kept);
    EXPECT_EQ(&model.at(1), changed);
    EXPECT_EQ(changed->value, QStringLiteral("2"));
}

// The lazy table announces a changed row over all its columns and makes the rows it is asked for.
TEST(KeyedListModel, theLazyTableAnnouncesWholeRows) {
    ModelComplaints complaints;
    int makes = 0;
    LazyKeyedTableModel<Item, QString> table(
        3, [](const Item &item) { return item.key(); },
        [&](const Item &item) {
            ++makes;
            return item.key() + item.value;
        });
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::Warning);
    table.setSources(items("a1 b1 c1"));
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(makes, 0);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.setSources(items("a1 b2 c1"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex(), table.index(1, 0));
    EXPECT_EQ(changed.first().at(1).toModelIndex(), table.index(1, 2));
    EXPECT_EQ(table.at(1), QStringLiteral("b2"));
    using Table = LazyKeyedTableModel<Item, QString>;
    EXPECT_EQ(*Table::rowAt(table.index(2, 1)), QStringLiteral("c1"));
    EXPECT_EQ(makes, 2);
    table.removeRowsWhere([](const Item &item) { return item.key() != QStringLiteral("b"); });
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.at(0), QStringLiteral("b2"));
    EXPECT_EQ(table.rowOf(QStringLiteral("b")), 0);
}

// Rows taken out where they are: each run is one removal, announced from the bottom up, and the
// rows kept are neither announced nor changed.
TEST(KeyedListModel, rowsTakenOutInPlaceAnnounceOnlyTheirRuns) {
    const struct {
        const char *name;
        const char *before;
        const char *gone; // the keys taken out
        const char *after;
        const char *announced;
    } removals[] = {
        {"the last row", "a1 b1 c1", "c", "a1 b1", "-2:2"},
        {"runs here and there", "a1 b1 c1 d1 e1 f1", "bcf", "a1 d1 e1", "-5:5 -1:2"},
        {"a key twice", "a1 b1 a2", "a", "b1", "-2:2 -0:0"},
        {"none", "a1 b1", "", "a1 b1", ""},
        {"all", "a1 b1", "ab", "", "-0:1"},
    };
    for (const auto &c : removals) {
        ModelComplaints complaints;
        KeyedListModel<Item> model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.setRows(items(c.before));
        Announcements said(model);
        const QString gone = QString::fromLatin1(c.gone);
        model.removeRowsWhere([&](const Item &item) { return gone.contains(item.key()); });
        EXPECT_EQ(said.take(), QLatin1String(c.announced)) << c.name;
        EXPECT_EQ(model.rows(), items(c.after)) << c.name;
        for (const Item &item : items(c.after))
            EXPECT_EQ(model.at(model.rowOf(item.key())).key(), item.key()) << c.name;
        for (const QChar key : gone)
            EXPECT_EQ(model.rowOf(QString(key)), -1) << c.name;
    }
}

TEST(KeyedListModel, theLazyFormMakesOnlyTheRowsAskedFor) {
    int makes = 0;
    int keysRead = 0;
    LazyKeyedListModel<Item, QString> model(
        [&](const Item &item) {
            ++keysRead;
            return item.key();
        },
        [&](const Item &item) {
            ++makes;
            return item.value;
        });
    QList<Item> many;
    for (int i = 0; i < 10000; ++i)
        many.append({QString::number(i), QStringLiteral("v")});
    model.setSources(many);
    EXPECT_EQ(makes, 0) << "ten thousand sources, nothing shown yet";
    EXPECT_EQ(keysRead, 0);
    // Keys are read as far as the rows looked up lie, each once.
    EXPECT_EQ(model.rowOf(QStringLiteral("3")), 3);
    EXPECT_EQ(model.rowOf(QStringLiteral("1")), 1);
    EXPECT_EQ(keysRead, 4);
    EXPECT_EQ(model.rowOf(QStringLiteral("none")), -1);
    EXPECT_EQ(model.rowOf(QStringLiteral("9999")), 9999);
    EXPECT_EQ(keysRead, 10000);
    EXPECT_EQ(model.at(5000), QStringLiteral("v"));
    EXPECT_EQ(model.at(5000), QStringLiteral("v"));
    EXPECT_EQ(makes, 1) << "a row stays made";

    // The same list, shared, is no change; another value of the row made makes it again.
    Announcements said(model);
    model.setSources(many);
    EXPECT_EQ(said.take(), QString());
    many[5000].value = QStringLiteral("w");
    model.setSources(many);
    EXPECT_EQ(said.take(), QStringLiteral("~5000:5000"));
    EXPECT_FALSE(model.isMade(5000));
    EXPECT_EQ(model.at(5000), QStringLiteral("w"));

    // A mark beside the list: the rows it names are made again, announced a run at a time.
    model.remake({7, 5000, 6, -1, 20000});
    EXPECT_EQ(said.take(), QStringLiteral("~6:7 ~5000:5000"));
    EXPECT_EQ(makes, 2);

    // One source known to have changed is set in place; the same value again is no change.
    model.setSourceAt(6, {QStringLiteral("6"), QStringLiteral("x")});
    model.setSourceAt(6, {QStringLiteral("6"), QStringLiteral("x")});
    model.setSourceAt(20000, {QStringLiteral("20000"), QStringLiteral("x")});
    EXPECT_EQ(said.take(), QStringLiteral("~6:6"));
    EXPECT_EQ(model.at(6), QStringLiteral("x"));
    EXPECT_EQ(model.rowOf(QStringLiteral("6")), 6);

    // Rows that go move the keys after them up.
    many.remove(2);
    model.setSources(many);
    EXPECT_EQ(model.rowOf(QStringLiteral("2")), -1);
    EXPECT_EQ(model.rowOf(QStringLiteral("9999")), 9998);
    EXPECT_EQ(model.rowOf(QStringLiteral("1")), 1);
}

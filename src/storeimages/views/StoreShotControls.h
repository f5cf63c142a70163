#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QHBoxLayout;

// One language of a listing above a shot list: its code, how many shots it has of the kind shown
// and an orange dot for a change not yet sent; filled with the accent colour when it is the
// language shown.
class StoreShotLocaleChip : public QAbstractButton {
    Q_OBJECT
public:
    StoreShotLocaleChip(QString code, int count, bool edited, bool current, QWidget *parent = nullptr);
    const QString &code() const { return m_code; }
    int count() const { return m_count; }
    bool isEdited() const { return m_edited; }
    bool isCurrent() const { return m_current; }
    void setState(int count, bool edited, bool current);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString spokenName() const;

    QString m_code;
    int m_count;
    bool m_edited;
    bool m_current;
};

// The language shown, as a chip with a chevron, where the row has no room for every language's
// chip: it opens a menu of all of them, each with its count and a mark for a change not yet sent.
class StoreLocaleMenuButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit StoreLocaleMenuButton(QWidget *parent = nullptr);
    void setCurrent(const QString &code, int count, bool edited);
    const QString &code() const { return m_code; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_code;
    int m_count = 0;
    bool m_edited = false;
};

// The 20-point hairline between groups of a control row.
class StoreShotRule : public QWidget {
    Q_OBJECT
public:
    explicit StoreShotRule(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The hint of a list that can be reordered: a hand symbol before the text.
QWidget *storeShotReorderHint(const QString &text, QWidget *parent);

// Asks over page whether every picture of the list shown goes; removeAll runs on 「전체 삭제」
// while page still exists.
void confirmStoreShotRemoveAll(QWidget *page, const QString &title, const QString &message,
                               std::function<void()> removeAll);

// The language chips above a store's image list, one a language in the listing's order. They are
// kept by language and take a new count, mark or choice in place: a toast or a shot added does not
// make forty chips anew, and a chip whose click led here stays until the click is over.
class StoreLocaleChipRow : public QObject {
public:
    struct Chip {
        QString code;
        int count = 0;
        bool edited = false;
    };
    // Lives as long as row. editedHelp is the tooltip of a chip with a change not yet sent.
    StoreLocaleChipRow(QHBoxLayout *row, QString editedHelp, std::function<void(const QString &code)> chosen);
    void show(const QList<Chip> &chips, const QString &current);
    const QList<QAbstractButton *> &chips() const { return m_buttons; }

private:
    QHBoxLayout *m_row;
    QString m_editedHelp;
    std::function<void(const QString &)> m_chosen;
    QList<StoreShotLocaleChip *> m_chips;
    QList<QAbstractButton *> m_buttons;
};

#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>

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
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_code;
    int m_count;
    bool m_edited;
    bool m_current;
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

#pragma once

#include "kit/VeskPalette.h"
#include "ui/PlacingRow.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class VeskTag;

// Pieces the group pages share: fields and checkboxes that follow the text size, the kind tag
// and a hairline rule.
namespace TFGroupParts {
// A one-line field with a rounded border, its font points × the text scale.
QLineEdit *field(const QString &placeholder, double points, bool monospaced = false);
// The same field inside the kit's chrome.
QWidget *framed(QLineEdit *field);
QCheckBox *checkBox(const QString &text, double points, VeskColor color = VeskColor::ink);
// "내부" in secondary ink for an internal group, else "외부" in the accent colour.
VeskTag *kindTag(bool isInternal);
// Puts text on the clipboard as plain text, replacing what was there.
void copyText(const QString &text);
} // namespace TFGroupParts

// A 1-point hairline rule, across (horizontal) or down (vertical).
class TFHairline : public QWidget {
public:
    explicit TFHairline(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A leading and a trailing widget on one line, the trailing one at the right end; when the two no
// longer fit side by side (large text in a narrow column) the trailing one moves under the other.
class TFSplitRow : public PlacingRow {
public:
    TFSplitRow(QWidget *leading, QWidget *trailing, int spacing = 8, QWidget *parent = nullptr);
    bool isStacked() const { return stackedAt(width()); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void place() override;

private:
    bool stackedAt(int width) const;
    static QSize shownSize(const QWidget *widget);

    QWidget *m_leading;
    QWidget *m_trailing;
    int m_spacing;
};

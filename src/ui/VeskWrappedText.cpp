#include "ui/VeskWrappedText.h"

#include "ui/VeskFont.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QTextDocument>

#include <cmath>
#include <memory>

VeskWrappedText::VeskWrappedText(const QString &text, double points, bool monospaced, VeskTint color, int maxLines,
                                 QWidget *parent)
    : QTextEdit(parent), m_points(points), m_monospaced(monospaced), m_color(std::move(color)), m_maxLines(maxLines) {
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    document()->setDocumentMargin(0);
    setPlainText(text);
    // Read as a label is: by what it shows, unless the screen names it by its row.
    setAccessibleName(text);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    VeskStyle::follow(this, [this] {
        setFont(VeskFont::scaled(m_points, QFont::Normal, m_monospaced));
        QPalette palette = this->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, m_color.resolve());
        palette.setColor(QPalette::Highlight, VeskTextSelection::highlight(VeskPalette::canvas().lightness() < 128));
        palette.setColor(QPalette::HighlightedText, m_color.resolve());
        setPalette(palette);
        updateGeometry();
    });
}

int VeskWrappedText::heightForWidth(int width) const {
    std::unique_ptr<QTextDocument> copy(document()->clone());
    copy->setDefaultFont(font());
    copy->setTextWidth(width);
    int height = int(std::ceil(copy->size().height()));
    if (m_maxLines > 0) height = std::min(height, int(std::ceil(QFontMetricsF(font()).lineSpacing() * m_maxLines)));
    return height;
}

QSize VeskWrappedText::sizeHint() const {
    return {200, heightForWidth(width() > 0 ? width() : 200)};
}

QSize VeskWrappedText::minimumSizeHint() const {
    return {40, QFontMetrics(font()).lineSpacing()};
}

void VeskWrappedText::resizeEvent(QResizeEvent *event) {
    QTextEdit::resizeEvent(event);
    // Its size hint is its height at its width: only a new width asks the layout around again.
    if (event->size().width() != event->oldSize().width()) updateGeometry();
}

#include "history/views/HistoryStyle.h"

#include "kit/VeskTextScale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QStyle>

#include <cmath>

namespace HistoryStyle {

QFont font(double size, QFont::Weight weight, bool monospaced) {
    QFont f = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QApplication::font();
    f.setPixelSize(std::max(1, int(std::lround(size * VeskTextScale::factor()))));
    f.setWeight(weight);
    return f;
}

QString rgba(const QColor &color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF(), 'f', 3));
}

void setText(QLabel *label, const QString &text, const QFont &font, const QColor &color) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    label->setPalette(p);
}

void styleOutlineButton(QAbstractButton *button, double height, bool destructive) {
    const int h = VeskTextScale::scaledHeight(height);
    button->setFixedHeight(h);
    button->setFont(font(12, QFont::Medium));
    button->setCursor(Qt::PointingHandCursor);
    const QColor label = destructive ? dangerStrong() : textPrimary();
    QColor disabled = label;
    disabled.setAlphaF(0.4);
    button->setStyleSheet(QStringLiteral("QAbstractButton { color: %1; background: transparent; border: 1px solid %2;"
                                         " border-radius: %3px; padding: 0 10px; }"
                                         "QAbstractButton:hover { background: %4; }"
                                         "QAbstractButton:disabled { color: %5; border-color: %6; }")
                              .arg(rgba(label), rgba(border()), QString::number(h / 2), rgba(surfaceSunken()),
                                   rgba(disabled), rgba(separator())));
}

void styleFilledButton(QAbstractButton *button, double height) {
    const int h = VeskTextScale::scaledHeight(height);
    button->setFixedHeight(h);
    button->setFont(font(12, QFont::DemiBold));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QAbstractButton { color: %1; background: %2; border: none;"
                                         " border-radius: %3px; padding: 0 12px; }"
                                         "QAbstractButton:disabled { background: %4; }")
                              .arg(rgba(onAccent()), rgba(accent()), QString::number(h / 2),
                                   rgba(VeskPalette::resolve(VeskColor::accent, 0.4))));
}

QIcon symbol(const QString &name) {
    struct Entry {
        const char *symbol;
        const char *theme;
        QStyle::StandardPixmap fallback;
    };
    static const Entry entries[] = {
        {"folder", "folder", QStyle::SP_DirIcon},
        {"checklist", "document-properties", QStyle::SP_FileDialogDetailedView},
        {"doc.text", "text-x-generic", QStyle::SP_FileIcon},
        {"link", "insert-link", QStyle::SP_FileLinkIcon},
        {"trash", "edit-delete", QStyle::SP_TrashIcon},
        {"trash.slash", "edit-delete", QStyle::SP_TrashIcon},
        {"archivebox", "package-x-generic", QStyle::SP_DriveFDIcon},
        {"signature", "document-edit", QStyle::SP_DialogApplyButton},
        {"xmark", "window-close", QStyle::SP_TitleBarCloseButton},
        {"doc.on.doc", "edit-copy", QStyle::SP_FileDialogContentsView},
        {"checkmark.circle", "emblem-default", QStyle::SP_DialogApplyButton},
        {"arrow.clockwise", "view-refresh", QStyle::SP_BrowserReload},
        {"magnifyingglass", "edit-find", QStyle::SP_FileDialogContentsView},
        {"clock.arrow.circlepath", "document-open-recent", QStyle::SP_BrowserReload},
    };
    for (const Entry &e : entries) {
        if (name == QLatin1String(e.symbol)) {
            const QIcon themed = QIcon::fromTheme(QLatin1String(e.theme));
            return themed.isNull() ? QApplication::style()->standardIcon(e.fallback) : themed;
        }
    }
    return {};
}

QWidget *divider(Qt::Orientation orientation, QWidget *parent) {
    auto *line = new QWidget(parent);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, separator());
    line->setPalette(p);
    return line;
}

} // namespace HistoryStyle

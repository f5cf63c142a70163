#include "app/views/AboutBox.h"

#include "app/views/ShellStyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

AboutBox::AboutBox(const QString &versionDescription, QWidget *parent) : QDialog(parent) {
    setWindowTitle(tr("Dovenrik 정보"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(24, 22, 24, 18);
    outer->setSpacing(16);
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    auto *icon = new QLabel(this);
    icon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(ShellStyle::label(tr("Dovenrik"), 20, QFont::Bold, VeskColor::ink, this));
    m_version = ShellStyle::label(versionDescription.isEmpty() ? QStringLiteral("—") : tr("버전 %1").arg(versionDescription),
                                  12.5, QFont::Normal, VeskColor::inkSecondary, this);
    texts->addWidget(m_version);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    outer->addLayout(row);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(tr("닫기"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    outer->addLayout(buttons);
    ShellStyle::follow(this, [this] { fitToContent(); });
}

void AboutBox::fitToContent() {
    // The content's own size, and at least the width the window title needs beside the title
    // bar's buttons (a window manager cuts a long title in the middle: "Dove…enrik").
    layout()->activate();
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle());
    const QSize content = layout()->totalSizeHint();
    setFixedSize(std::max(content.width(), titleWidth + 160), content.height());
}

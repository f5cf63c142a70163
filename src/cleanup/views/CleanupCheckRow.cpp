#include "cleanup/views/CleanupCheckRow.h"

#include "cleanup/CleanupTexts.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/PlatformWords.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbolButton.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

CleanupInsetBox::CleanupInsetBox(QWidget *content, int padding, int minimumHeight, QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(padding, padding, padding, padding);
    layout->addWidget(content, 0, Qt::AlignTop);
    layout->addStretch(1);
    setMinimumHeight(minimumHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    VeskStyle::follow(this);
}

void CleanupInsetBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::sunken());
    painter.drawPath(VeskStyle::rounded(QRectF(rect()), 6));
}

CleanupCheckRow::CleanupCheckRow(Setup setup, QWidget *parent) : QWidget(parent), m_divider(setup.showsDivider) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 6, 0, setup.showsDivider ? 7 : 6);
    row->setSpacing(10);

    m_check = new QCheckBox(this);
    m_check->setChecked(setup.isOn);
    m_check->setEnabled(setup.isEnabled);
    m_check->setToolTip(setup.isEnabled ? QString() : setup.disabledHelp.toHtmlEscaped());
    // The box and the folder button are named by the row they stand in.
    m_check->setAccessibleName(setup.title);
    // Only the user's click changes the choice; drawing the row again does not.
    connect(m_check, &QCheckBox::clicked, this, [setOn = std::move(setup.setOn)](bool on) {
        if (setOn) setOn(on);
    });
    row->addWidget(m_check);

    const VeskTint ink = setup.isEnabled ? VeskTint(VeskColor::ink) : VeskTint(VeskColor::inkTertiary);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    m_title = new VeskLabel(setup.title, 12, QFont::Medium, ink, this);
    m_title->setFontSpec(12, QFont::Medium, true);
    m_title->setElide(Qt::ElideMiddle);
    m_title->setMinimumWidth(40);
    m_title->setToolTip(setup.title.toHtmlEscaped());
    titleLine->addWidget(m_title, 1);
    if (setup.badge) {
        m_badge = new VeskLabel(*setup.badge, 10.5, QFont::Medium, VeskColor::bad, this);
        titleLine->addWidget(m_badge);
    }
    titleLine->addStretch(0);
    lines->addLayout(titleLine);
    auto *subtitle = new VeskLabel(setup.subtitle, 10.5, QFont::Normal, VeskColor::inkTertiary, this);
    subtitle->setFontSpec(10.5, QFont::Normal, true);
    subtitle->setElide(Qt::ElideMiddle);
    subtitle->setMinimumWidth(40);
    subtitle->setToolTip(setup.subtitle.toHtmlEscaped());
    lines->addWidget(subtitle);
    row->addLayout(lines, 1);

    auto *size = new VeskLabel(setup.sizeText, 12, QFont::Medium, ink, this);
    size->setFontSpec(12, QFont::Medium, true);
    size->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VeskStyle::fitWidth(size, 90, CleanupTexts::widestSize(), [size] { return size->currentFont(); });
    row->addWidget(size);

    m_reveal = VeskSymbolButton::make(QStringLiteral("folder"), 11, QFont::Normal, true, PlatformWords::revealInFileManager(),
                                      std::move(setup.onReveal));
    m_reveal->setAccessibleDescription(setup.title);
    row->addWidget(m_reveal);
}

void CleanupCheckRow::paintEvent(QPaintEvent *) {
    if (!m_divider) return;
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 1, width(), 1), VeskPalette::hairline());
}

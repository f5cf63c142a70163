#include "portal/views/ProfileSheetParts.h"

#include "base/DateText.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "portal/views/PortalViewParts.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSheetFit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

namespace ProfileSheetParts {

VeskClickField *clickRow(const QString &name, std::function<void()> onClick, QWidget *parent) {
    auto *row = new VeskClickField(std::move(onClick), parent, VeskClickField::Look::bare);
    row->setAccessibleName(name);
    return row;
}

QString certificateExpiryText(const RemoteProfileCertificate &certificate, bool isExpired) {
    if (!certificate.expirationDate) return PortalSheet::tr("만료일 모름");
    const QString day = DateText::day(*certificate.expirationDate);
    return isExpired ? PortalSheet::tr("%1 만료 · 고를 수 없음").arg(day) : PortalSheet::tr("만료 %1").arg(day);
}

VeskTint changeTint(ProfileRegenerateController::Change change) {
    switch (change) {
    case ProfileRegenerateController::Change::added:
        return VeskTint(VeskTint(VeskColor::ok).resolve(0.10));
    case ProfileRegenerateController::Change::removed:
        return VeskTint(VeskTint(VeskColor::bad).resolve(0.08));
    case ProfileRegenerateController::Change::same:
        break;
    }
    return QColor(Qt::transparent);
}

QWidget *checkSymbol(bool selected, bool unavailable, QWidget *parent) {
    const VeskColor color = unavailable ? VeskColor::inkTertiary
                            : selected  ? VeskColor::accent
                                        : VeskColor::inkSecondary;
    auto *symbol = new VeskSymbolView(selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 14,
                                      QFont::Normal, color, true, 1.15, parent);
    symbol->setObjectName(selected ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    return symbol;
}

VeskClickField *certificateLine(const CertificateLook &look, std::function<void()> onClick, QWidget *parent) {
    using Change = ProfileRegenerateController::Change;
    const QString name = look.certificate.name.isEmpty() ? look.certificate.certificateType : look.certificate.name;
    auto *row = clickRow(name, std::move(onClick), parent);
    row->setObjectName(QStringLiteral("certificateLine"));
    row->setProperty("certificateID", look.certificate.id);
    row->setProperty("selected", look.isSelected);
    row->setFill(changeTint(look.change), 7);
    row->setEnabled(!look.isExpired);
    auto *layout = LibraryParts::row(10);
    layout->setContentsMargins(10, 7, 10, 7);
    row->setLayout(layout);
    layout->addWidget(checkSymbol(look.isSelected, look.isExpired, row), 0, Qt::AlignTop);

    auto *text = LibraryParts::column(nullptr, 2);
    auto *title = new VeskLabel(name, 12.5, look.change == Change::added ? QFont::DemiBold : QFont::Normal,
                                look.isExpired ? VeskColor::inkTertiary : VeskColor::ink, row);
    title->setWrap(true);
    title->setMaxLines(2);
    text->addWidget(title);
    auto *meta = LibraryParts::row(6);
    meta->addWidget(new VeskLabel(certificateExpiryText(look.certificate, look.isExpired), 11, QFont::Normal,
                                  look.isExpired ? VeskColor::bad : VeskColor::inkTertiary, row));
    if (look.note)
        meta->addWidget(
            new VeskLabel(QStringLiteral("· ") + *look.note, 11, QFont::Normal, VeskColor::inkTertiary, row));
    if (look.isOnThisComputer)
        meta->addWidget(new VeskTag(PlatformWords::storedOnThisComputer(), VeskColor::ok, std::nullopt, row));
    meta->addStretch(1);
    text->addLayout(meta);
    layout->addLayout(text, 1);
    if (look.change == Change::added)
        layout->addWidget(new VeskLabel(PortalSheet::tr("+ 추가"), 10.5, QFont::DemiBold, VeskColor::ok, row));
    else if (look.change == Change::removed)
        layout->addWidget(
            new VeskLabel(look.isExpired ? PortalSheet::tr("\u2212 빠짐") : PortalSheet::tr("\u2212 빼기"), 10.5,
                          QFont::DemiBold, VeskColor::bad, row));
    return row;
}

VeskLabel *columnHeader(const QString &text, QWidget *parent) {
    auto *label = new VeskLabel(text, 11, QFont::Bold, VeskColor::inkTertiary, parent);
    label->setLetterSpacing(0.6);
    return label;
}

QWidget *labelled(const QString &caption, QWidget *content, QWidget *parent) {
    auto *box = new QWidget(parent);
    auto *layout = LibraryParts::column(box, 4);
    auto *title = new VeskLabel(caption, 11, QFont::Medium, VeskColor::inkSecondary, box);
    title->setWrap(true);
    layout->addWidget(title);
    content->setParent(box);
    layout->addWidget(content);
    nameFieldByLabel(content, caption);
    return box;
}

VeskClickField *wrappedCheck(QCheckBox *box, const QString &text, double points, QWidget *parent) {
    auto *row = clickRow(text, [box] { box->click(); }, parent);
    row->setFocusPolicy(Qt::NoFocus);
    auto *layout = LibraryParts::row(8);
    row->setLayout(layout);
    box->setParent(row);
    box->setText(QString());
    box->setAccessibleName(text);
    layout->addWidget(box, 0, Qt::AlignTop);
    auto *label = new VeskLabel(text, points, QFont::Normal, VeskColor::ink, row);
    label->setWrap(true);
    label->setWholeWords(true);
    layout->addWidget(label, 1);
    return row;
}

QScrollArea *scrollList(QWidget *parent, QWidget **body, int spacing) {
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    *body = new LibraryFill(VeskColor::surface, scroll);
    LibraryParts::column(*body, spacing);
    scroll->setWidget(*body);
    return scroll;
}
} // namespace ProfileSheetParts

PortalSheet::PortalSheet(QSize size, QWidget *parent) : QDialog(parent) {
    setWindowModality(Qt::WindowModal);
    m_title = new VeskLabel(QString(), 16, QFont::Bold, VeskColor::ink, this);
    auto *fill = new LibraryFill(VeskColor::surface, this);
    auto *outer = LibraryParts::column(this, 0);
    outer->addWidget(fill);
    auto *layout = LibraryParts::column(fill, 0);
    auto *header = new QWidget(fill);
    m_header = LibraryParts::column(header, 4);
    m_header->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(header);
    layout->addWidget(LibraryParts::divider(fill));
    // The page between header and footer: the sheet is as tall as it asks, at least as drawn and
    // at most what the screen leaves; beyond that it scrolls.
    m_content = new QWidget;
    auto *body = new VeskFitScroll(m_content, QWIDGETSIZE_MAX, VeskFitScroll::Shrink::toScroll, fill);
    layout->addWidget(body, 1);
    layout->addWidget(LibraryParts::divider(fill));
    auto *footer = new QWidget(fill);
    footer->setObjectName(QStringLiteral("sheetFooter"));
    m_footer = LibraryParts::row(12);
    m_footer->setContentsMargins(24, 14, 24, 14);
    footer->setLayout(m_footer);
    layout->addWidget(footer);
    new VeskSheetFit(this, size.width(), size.height(), body);
}

void PortalSheet::reject() {
    if (m_canDismiss) dismiss();
}

void PortalSheet::dismiss() {
    if (m_dismissed) return;
    m_dismissed = true;
    QDialog::reject();
    emit dismissed();
}

// The close button of the window obeys the same rule as Escape.
void PortalSheet::closeEvent(QCloseEvent *event) {
    if (!m_canDismiss && !m_dismissed) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void PortalSheet::keyPressEvent(QKeyEvent *event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        if (m_defaultAction) m_defaultAction();
        return;
    }
    QDialog::keyPressEvent(event);
}

void PortalSheet::scheduleRefresh() {
    if (m_refreshQueued) return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued = false;
            // A dismissed sheet outlives its controller until it is deleted.
            if (!m_dismissed) refresh();
        },
        Qt::QueuedConnection);
}

void PortalSheet::refresh() {
    const Stage now = stage();
    m_title->setText(title());
    setCanDismiss(!now.writing);
    switch (now.read) {
    case Stage::Read::reading:
        showReading();
        break;
    case Stage::Read::failed:
        showReadFailed(now.readError);
        break;
    case Stage::Read::done:
        refreshPages();
        break;
    }
    refreshFooter();
}

void PortalSheet::addReadPages(const QString &readingText, std::function<void()> read) {
    m_read = std::move(read);
    m_pages = new QStackedLayout(m_content);
    m_reading = new QWidget(m_content);
    auto *readingLayout = LibraryParts::column(m_reading, 0);
    readingLayout->addStretch(1);
    readingLayout->addWidget(new VeskLoadingIndicator(readingText, std::nullopt,
                                                      VeskLoadingIndicator::ControlSize::regular, m_reading),
                             0, Qt::AlignCenter);
    readingLayout->addStretch(1);
    m_pages->addWidget(m_reading);
    m_readFailed = new QWidget(m_content);
    LibraryParts::column(m_readFailed, 12, 24);
    m_pages->addWidget(m_readFailed);
}

void PortalSheet::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Once: the sheet is shown again after a modal question over it closes.
    if (m_read) std::exchange(m_read, nullptr)();
}

void PortalSheet::showReading() { m_pages->setCurrentWidget(m_reading); }

void PortalSheet::showReadFailed(const QString &message) {
    auto *layout = static_cast<QVBoxLayout *>(m_readFailed->layout());
    PortalViewParts::clear(layout);
    layout->addWidget(new VeskNotice(message, VeskTone::bad, m_readFailed));
    layout->addStretch(1);
    m_pages->setCurrentWidget(m_readFailed);
}

QAbstractButton *PortalSheet::addFooterButton(QAbstractButton *button, const char *name, std::function<void()> action) {
    button->setObjectName(QString::fromLatin1(name));
    connect(button, &QAbstractButton::clicked, this, std::move(action));
    m_footer->addWidget(button);
    return button;
}

void PortalSheet::addFinishedFooter(const std::optional<QString> &installedPath) {
    QWidget *bar = m_footer->parentWidget();
    if (installedPath)
        addFooterButton(new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 34, bar), "sheetReveal",
                        [path = *installedPath] { FileReveal::instance().reveal({path}); });
    m_footer->addStretch(1);
    addFooterButton(new VeskFilledButton(tr("완료"), 34, bar), "sheetDone", [this] { dismiss(); });
    setDefaultAction([this] { dismiss(); });
}

QString PortalSheet::readPage() const {
    QWidget *current = m_pages ? m_pages->currentWidget() : nullptr;
    if (current == m_readFailed) return QStringLiteral("loadFailed");
    if (current == m_reading) return QStringLiteral("loading");
    return {};
}

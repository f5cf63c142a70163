#include "dependencies/views/VendorNotePane.h"

#include "dependencies/views/PaneFill.h"
#include "kit/VeskPalette.h"
#include "kit/VeskTextScale.h"
#include "platform/FileReveal.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A small filled dot that sits level with the first line of its entry.
class EntryDot : public QWidget {
public:
    EntryDot(VeskColor color, QWidget *parent) : QWidget(parent), m_color(color) { setFixedSize(5, 10); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(VeskPalette::resolve(m_color));
        p.drawEllipse(QRectF(0, 5, 5, 5));
    }

private:
    VeskColor m_color;
};

} // namespace

VendorNotePane::VendorNotePane(const VendorNote &note, const ProjectDependency &dependency,
                               const QString &projectFolder, const QList<DetailLine> &nativeRows, QWidget *parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("vendorNotePane"));
    VeskStyle::follow(this);
    const auto [layout, left, leftColumn] = PaneFill::detailFrame(this);
    leftColumn->addWidget(header(note, dependency));
    if (!note.summary.isEmpty())
        leftColumn->addWidget(detailRow(tr("용도"), note.summary, false, left));
    for (const DetailLine &line : nativeRows)
        leftColumn->addWidget(detailRow(line.label, line.value, line.monospaced, left));
    for (const VendorNote::Section &section : note.sections)
        leftColumn->addWidget(detailRow(section.title, section.lines.join(QLatin1Char('\n')), false, left));
    auto *path = new VeskLabel(readmeDisplayPath(note.sourcePath, projectFolder), 10.5, QFont::Normal,
                               VeskColor::inkTertiary, left);
    path->setFontSpec(10.5, QFont::Normal, true);
    path->setElide(Qt::ElideMiddle);
    path->setObjectName(QStringLiteral("readmePath"));
    leftColumn->addWidget(path);

    auto *right = new PaneFill(VeskColor::sunken, 8, this);
    right->setFixedWidth(380);
    PaneFill::column(right, 6, {12, 12, 12, 12})->addWidget(changeHistory(note, right));
    layout->addWidget(right, 0, Qt::AlignTop);
}

QWidget *VendorNotePane::header(const VendorNote &note, const ProjectDependency &dependency) {
    auto *host = new QWidget(this);
    auto *layout = new QHBoxLayout(host);
    layout->setContentsMargins({});
    layout->setSpacing(8);
    auto *title = new VeskLabel(note.title.isEmpty() ? dependency.name : note.title, 14, QFont::DemiBold,
                                VeskColor::ink, host);
    title->setObjectName(QStringLiteral("vendorNoteTitle"));
    layout->addWidget(title);
    if (!note.vendor.isEmpty()) {
        auto *chip = new VeskTag(note.vendor, VeskColor::accent, VeskTint(VeskColor::accentSoft), host);
        chip->setObjectName(QStringLiteral("vendorChip"));
        layout->addWidget(chip);
    }
    layout->addStretch(1);
    auto *open = new VeskOutlineButton(tr("README 열기"), false, 26, host);
    open->setSymbol(QStringLiteral("doc.text"));
    open->setObjectName(QStringLiteral("openReadme"));
    auto *reveal = new VeskOutlineButton(QString(), false, 26, host);
    reveal->setSymbol(QStringLiteral("folder"));
    reveal->setToolTip(tr("파일 관리자에서 보기"));
    reveal->setObjectName(QStringLiteral("revealReadme"));
    auto *close = new VeskOutlineButton(QString(), false, 26, host);
    close->setSymbol(QStringLiteral("xmark"));
    close->setToolTip(tr("닫기"));
    close->setObjectName(QStringLiteral("closeVendorNote"));
    for (QWidget *button : {static_cast<QWidget *>(open), static_cast<QWidget *>(reveal), static_cast<QWidget *>(close)})
        layout->addWidget(button);
    const QString file = note.sourcePath;
    connect(open, &QAbstractButton::clicked, this, [file] { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
    connect(reveal, &QAbstractButton::clicked, this, [file] { FileReveal::instance().reveal({file}); });
    connect(close, &QAbstractButton::clicked, this, &VendorNotePane::closeRequested);
    return host;
}

QWidget *VendorNotePane::detailRow(const QString &label, const QString &value, bool monospaced, QWidget *parent) {
    return detailRow(
        label,
        [&](QWidget *row) {
            auto *text = new VeskSelectableText(value, monospaced ? 12 : 12.5, QFont::Normal, VeskColor::ink, row);
            if (monospaced)
                text->setFontSpec(12, QFont::Normal, true);
            return text;
        },
        parent);
}

QWidget *VendorNotePane::detailRow(const QString &label, const std::function<QWidget *(QWidget *row)> &value,
                                   QWidget *parent) {
    auto *host = new QWidget(parent);
    auto *layout = new QHBoxLayout(host);
    layout->setContentsMargins({});
    layout->setSpacing(10);
    layout->setAlignment(Qt::AlignTop);
    auto *name = new VeskLabel(label, 11.5, QFont::Medium, VeskColor::inkSecondary, host);
    name->setObjectName(QStringLiteral("detailLabel"));
    // A column of 96 points keeps the values in line; a longer name ("Package.resolved") widens
    // its own row rather than losing its end.
    VeskStyle::follow(
        name, [name] { name->setFixedWidth(std::max(VeskTextScale::scaledHeight(96), name->sizeHint().width())); });
    layout->addWidget(name, 0, Qt::AlignTop);
    layout->addWidget(value(host), 1, Qt::AlignTop);
    return host;
}

QWidget *VendorNotePane::changeHistory(const VendorNote &note, QWidget *parent) {
    auto *host = new QWidget(parent);
    host->setObjectName(QStringLiteral("changeHistory"));
    auto *layout = PaneFill::column(host, 6);
    layout->addWidget(new VeskLabel(tr("변경 내역"), 12, QFont::DemiBold, VeskColor::ink, host));
    if (note.changelog.isEmpty()) {
        layout->addWidget(new VeskLabel(tr("기록 없음"), 12, QFont::Normal, VeskColor::inkTertiary, host));
        return host;
    }
    auto *scroll = new QScrollArea(host);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(110);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(note.changelog.size() >= 6 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *entries = new QWidget(scroll);
    auto *list = PaneFill::column(entries, 3);
    for (qsizetype i = 0; i < note.changelog.size(); ++i) {
        const bool newest = i == 0;
        auto *entry = new QWidget(entries);
        auto *line = new QHBoxLayout(entry);
        line->setContentsMargins({});
        line->setSpacing(6);
        line->addWidget(new EntryDot(newest ? VeskColor::accent : VeskColor::inkTertiary, entry), 0, Qt::AlignTop);
        auto *text = new VeskSelectableText(note.changelog.at(i), 12, newest ? QFont::Medium : QFont::Normal,
                                            newest ? VeskColor::ink : VeskColor::inkSecondary, entry);
        line->addWidget(text, 1);
        list->addWidget(entry);
    }
    scroll->setWidget(entries);
    // The area takes the column's fill, and no more height than its entries need.
    entries->setAutoFillBackground(false);
    scroll->setMaximumHeight(std::min(110, entries->sizeHint().height()));
    layout->addWidget(scroll);
    return host;
}

QWidget *VendorNotePane::folderReadmeSummary(const QString &folderPath, const std::optional<VendorNote> &note,
                                             QWidget *parent, bool readmeUnread) {
    auto *host = new QWidget(parent);
    host->setObjectName(QStringLiteral("folderReadmeSummary"));
    auto *layout = new QHBoxLayout(host);
    layout->setContentsMargins({});
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto text = [host, layout](const QString &value, VeskColor color) {
        auto *label = new VeskLabel(value, 11, QFont::Normal, color, host);
        label->setElide(Qt::ElideRight);
        layout->addWidget(label);
    };
    if (folderPath.isEmpty()) {
        text(tr("Package.resolved · Gradle 원격 의존성"), VeskColor::inkTertiary);
    } else if (note) {
        // The green file icon; the icon table has no filled form of it.
        layout->addWidget(new VeskSymbolView(QStringLiteral("doc.text"), 10, QFont::DemiBold, VeskColor::ok, true,
                                             1.15, host));
        QStringList said;
        for (const QString &part : {note->vendor, note->summary})
            if (!part.isEmpty())
                said << part;
        text(said.join(QStringLiteral(" \u00b7 ")), VeskColor::inkSecondary);
        if (!note->changelog.isEmpty() && !note->changelog.first().isEmpty())
            text(tr("· 최근 %1").arg(note->changelog.first()), VeskColor::inkTertiary);
    } else {
        layout->addWidget(new VeskSymbolView(QStringLiteral("doc.text"), 10, QFont::Normal, VeskColor::warn, true,
                                             1.15, host));
        text(readmeUnread ? tr("README 가 있지만 업체 메모로 읽지 못했습니다") : tr("README.md 없음"), VeskColor::warn);
    }
    layout->addStretch(1);
    return host;
}

QString VendorNotePane::readmeDisplayPath(const QString &path, const QString &projectFolder) {
    if (projectFolder.isEmpty())
        return path;
    QString prefix = projectFolder;
    if (!prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    // Only a leading folder is the project's own: the same name deeper in the path is a real folder.
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void VendorNotePane::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), VeskPalette::resolve(VeskColor::surface));
}

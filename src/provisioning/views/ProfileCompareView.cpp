#include "provisioning/views/ProfileCompareView.h"

#include "kit/VeskTextScale.h"
#include "provisioning/ProfileLibraryController.h"
#include "provisioning/views/LibraryParts.h"
#include "ui/ExpiryBadge.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskTextSelection.h"
#include "ui/VeskWrappedText.h"
#include "ui/WidgetBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QScrollArea *compareScroll(QWidget *content, QWidget *parent) {
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    return scroll;
}

VeskSelectableText *compareValue(const QString &text, double points, bool monospaced, VeskTint color, QWidget *parent) {
    auto *label = new VeskSelectableText(text, points, QFont::Normal, color, parent);
    label->setFontSpec(points, QFont::Normal, monospaced);
    // One line cut in the middle: a certificate's name and its fingerprint's start stay in sight.
    label->setElide(Qt::ElideMiddle);
    label->setToolTip(text.toHtmlEscaped());
    return label;
}

} // namespace

ProfileCompareView::ProfileCompareView(ProfileLibraryController &library, QWidget *parent)
    : QWidget(parent), m_library(library) {
    setObjectName(QStringLiteral("profileCompare"));
    setMinimumSize(900, 600);
    WidgetBox::columnLayout(0, this);
    connect(&library, &ProfileLibraryController::changed, this, [this] {
        if (m_queued)
            return;
        m_queued = true;
        QTimer::singleShot(0, this, [this] {
            m_queued = false;
            rebuild();
        });
    });
    rebuild();
}

std::optional<ProfileDiff> ProfileCompareView::diff() const {
    const auto a = m_library.compareProfile(0);
    const auto b = m_library.compareProfile(1);
    if (!a || !b)
        return std::nullopt;
    const auto da = m_library.details().constFind(a->uuid);
    const auto db = m_library.details().constFind(b->uuid);
    if (da == m_library.details().cend() || db == m_library.details().cend())
        return std::nullopt;
    return ProfileDiff(*da, *db);
}

QString ProfileCompareView::summaryText() const {
    const std::optional<ProfileDiff> d = diff();
    if (!d)
        return {};
    int entitlementChanges = 0;
    for (const ProfileDiff::EntitlementChange &change : d->entitlementChanges)
        if (change.kind != ProfileDiff::EntitlementChange::Kind::same)
            ++entitlementChanges;
    const qsizetype devices = d->devices.onlyA.size() + d->devices.onlyB.size();
    const qsizetype certificates = d->certificates.onlyA.size() + d->certificates.onlyB.size();
    if (d->differingRowCount() == 0 && devices == 0 && certificates == 0 && entitlementChanges == 0)
        return tr("차이 없음");
    return tr("다른 항목 %1 · 기기 ±%2 · 인증서 ±%3 · 엔타이틀먼트 %4")
        .arg(d->differingRowCount())
        .arg(devices)
        .arg(certificates)
        .arg(entitlementChanges);
}

int ProfileCompareView::groupListCap() { return VeskTextScale::scaledHeight(150); }

void ProfileCompareView::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape) {
        m_library.setComparePresented(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProfileCompareView::rebuild() {
    if (m_root)
        m_root->deleteLater();
    m_root = new LibraryFill(VeskColor::surface, this);
    auto *layout = WidgetBox::columnLayout(0, m_root);
    layout->addWidget(buildHeader());
    layout->addWidget(LibraryParts::divider(m_root));
    const std::optional<ProfileDiff> d = diff();
    layout->addWidget(d ? buildBody(*d) : buildMissing(), 1);
    this->layout()->addWidget(m_root);
}

QWidget *ProfileCompareView::buildHeader() {
    auto *header = new QWidget(m_root);
    header->setObjectName(QStringLiteral("compareHeader"));
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(20, 14, 20, 14);
    row->setSpacing(12);
    auto *titles = WidgetBox::columnLayout(4, nullptr);
    titles->addWidget(new VeskOverline(tr("프로파일 비교"), header));
    auto *sides = WidgetBox::rowLayout(8);
    for (int index = 0; index < 2; ++index) {
        if (index == 1)
            sides->addWidget(new VeskSymbolView(QStringLiteral("arrow.right"), 12, QFont::Normal, VeskColor::inkTertiary,
                                                true, 1.15, header));
        const std::optional<IPAProvisioningProfile> profile = m_library.compareProfile(index);
        auto *letter = new LibraryFill(VeskColor::accent, header);
        letter->setShape(4);
        auto *letterLayout = WidgetBox::columnLayout(0, letter);
        auto *letterText = new VeskLabel(index == 0 ? QStringLiteral("A") : QStringLiteral("B"), 10, QFont::Bold,
                                         VeskColor::onAccent, letter);
        letterText->setAlignment(Qt::AlignCenter);
        letterLayout->addWidget(letterText);
        VeskStyle::follow(letter, [letter, letterText] {
            const int side = std::max(16, letterText->sizeHint().height());
            letter->setFixedSize(side, side);
        });
        sides->addWidget(letter);
        auto *name = new VeskLabel(profile ? profile->name : QStringLiteral("—"), 12.5, QFont::DemiBold, VeskColor::ink, header);
        name->setObjectName(index == 0 ? QStringLiteral("sideA") : QStringLiteral("sideB"));
        name->setElide(Qt::ElideMiddle);
        // Its own width up to 320 points: a short name leaves the rest of the line to side B.
        name->setMaximumWidth(320);
        name->setToolTip(profile ? profile->name.toHtmlEscaped() : QString());
        sides->addWidget(name);
        if (profile) {
            sides->addWidget(new ProfileKindBadge(profile->certKind(), 1, header));
            sides->addWidget(new ExpiryBadge(profile->expirationDate, m_library.now(), header));
        }
    }
    titles->addLayout(sides);
    // The names keep their own width and the summary yields first: the titles ask for their
    // natural width (no stretch, so the row measures them by their hint, not their minimum); the
    // rest of the row stretches, and in it the summary wraps, down to its widest piece.
    row->addLayout(titles, 0);
    auto *notes = WidgetBox::rowLayout(12);
    notes->addStretch(1);
    if (m_library.copiedToast())
        notes->addWidget(new VeskLabel(tr("복사됨"), 11.5, QFont::DemiBold, VeskColor::accent, header));
    const QString summary = summaryText();
    if (!summary.isEmpty()) {
        auto *label = new VeskLabel(summary, 11.5, QFont::Normal,
                                    summary == tr("차이 없음") ? VeskColor::inkTertiary : VeskColor::warn, header);
        label->setObjectName(QStringLiteral("compareSummary"));
        label->setWrap(true);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        VeskStyle::follow(label, [label, summary] {
            const QFontMetricsF metrics(label->currentFont());
            double widest = 0;
            for (const QString &piece : summary.split(QStringLiteral(" · ")))
                widest = std::max(widest, metrics.horizontalAdvance(piece));
            label->setMinimumWidth(int(std::ceil(widest)) + 1);
        });
        notes->addWidget(label);
    }
    row->addLayout(notes, 1);
    auto *close = new VeskOutlineButton(tr("닫기"), false, 30, header);
    close->setObjectName(QStringLiteral("compareClose"));
    connect(close, &QAbstractButton::clicked, this, [this] { m_library.setComparePresented(false); });
    row->addWidget(close);
    return header;
}

QWidget *ProfileCompareView::buildMissing() {
    auto *body = new LibraryFill(VeskColor::canvas, m_root);
    body->setObjectName(QStringLiteral("compareMissing"));
    auto *layout = WidgetBox::columnLayout(10, body, QMargins(20, 20, 20, 20));
    layout->addStretch();
    bool reading = false;
    for (const QString &uuid : m_library.compareUUIDs())
        reading = reading || m_library.isReadingDetails(uuid);
    if (reading) {
        layout->addWidget(new VeskLoadingIndicator(tr("상세를 읽는 중…")), 0, Qt::AlignHCenter);
    } else {
        auto *text = new VeskLabel(tr("두 프로파일의 상세를 읽지 못했습니다."), 13, QFont::Normal, VeskColor::inkTertiary, body);
        text->setAlignment(Qt::AlignCenter);
        layout->addWidget(text);
        auto *retry = new VeskOutlineButton(tr("다시 읽기"), false, 28, body);
        retry->setObjectName(QStringLiteral("compareRetry"));
        connect(retry, &QAbstractButton::clicked, this, [this] { m_library.startDetailsLoad(m_library.compareUUIDs()); });
        layout->addWidget(retry, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    return body;
}

QWidget *ProfileCompareView::buildBody(const ProfileDiff &d) {
    auto *content = new LibraryFill(VeskColor::canvas);
    auto *layout = WidgetBox::columnLayout(20, content, QMargins(20, 20, 20, 20));

    // The eleven values.
    auto *scalars = WidgetBox::columnLayout(8, nullptr);
    scalars->addWidget(new VeskOverline(tr("항목"), content));
    auto *table = new QWidget(content);
    table->setObjectName(QStringLiteral("compareRows"));
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    grid->addWidget(new VeskLabel(tr("항목"), 11, QFont::Medium, VeskColor::inkTertiary, table), 0, 0);
    grid->addWidget(new VeskLabel(QStringLiteral("A"), 11, QFont::Medium, VeskColor::inkTertiary, table), 0, 1);
    grid->addWidget(new VeskLabel(QStringLiteral("B"), 11, QFont::Medium, VeskColor::inkTertiary, table), 0, 2);
    for (int i = 0; i < d.rows.size(); ++i) {
        const ProfileDiff::ScalarRow &row = d.rows[i];
        const bool differs = row.differs();
        auto *label = new VeskLabel(row.label, 12, QFont::Medium, differs ? VeskColor::warn : VeskColor::inkSecondary, table);
        label->setMinimumWidth(90);
        grid->addWidget(label, i + 1, 0);
        const double points = row.fixedWidth ? 11.5 : 12;
        const VeskColor color = differs ? VeskColor::warn : VeskColor::ink;
        grid->addWidget(compareValue(row.a.isEmpty() ? QStringLiteral("—") : row.a, points, row.fixedWidth, color, table), i + 1, 1);
        grid->addWidget(compareValue(row.b.isEmpty() ? QStringLiteral("—") : row.b, points, row.fixedWidth, color, table), i + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    scalars->addWidget(table);
    layout->addLayout(scalars);

    auto *cards = WidgetBox::rowLayout(16);
    cards->addWidget(setCard(tr("기기 UDID"), d.devices, true, {}), 1, Qt::AlignTop);
    cards->addWidget(setCard(tr("인증서"), d.certificates, false, d.certificateLabels), 1, Qt::AlignTop);
    cards->addWidget(entitlementCard(d), 1, Qt::AlignTop);
    layout->addLayout(cards);
    layout->addStretch();
    auto *scroll = compareScroll(content, m_root);
    scroll->setObjectName(QStringLiteral("compareBody"));
    return scroll;
}

QWidget *ProfileCompareView::setCard(const QString &title, const ProfileDiff::SetDiff &set, bool fixedWidth,
                                     const QMap<QString, QString> &labels) {
    auto *card = new VeskCard(title);
    card->contentLayout()->setSpacing(12);
    if (set.onlyA.isEmpty() && set.onlyB.isEmpty()) {
        const QString summary = set.both.isEmpty() ? tr("양쪽 모두 없음") : tr("양쪽 동일 · %n개", nullptr, int(set.both.size()));
        auto *label = new VeskLabel(summary, 12, QFont::Normal, VeskColor::inkTertiary, card);
        label->setObjectName(QStringLiteral("setSummary"));
        card->addContent(label);
    }
    const struct {
        QString title;
        const QStringList *items;
        VeskColor color;
    } groups[] = {{tr("A 에만"), &set.onlyA, VeskColor::warn},
                  {tr("둘 다"), &set.both, VeskColor::inkSecondary},
                  {tr("B 에만"), &set.onlyB, VeskColor::warn}};
    for (const auto &group : groups) {
        auto *box = new QWidget(card);
        auto *layout = WidgetBox::columnLayout(4, box);
        auto *header = WidgetBox::rowLayout(8);
        const int count = int(group.items->size());
        header->addWidget(new VeskLabel(tr("%1 · %2").arg(group.title).arg(count), 11.5, QFont::DemiBold,
                                        count > 0 ? group.color : VeskColor::inkTertiary, box));
        header->addStretch();
        if (count > 0) {
            auto *copy = new VeskOutlineButton(tr("복사"), false, 22, box);
            copy->setToolTip(tr("%1개를 줄바꿈으로 복사").arg(count));
            connect(copy, &QAbstractButton::clicked, this,
                    [this, text = group.items->join(QLatin1Char('\n'))] { m_library.copyToPasteboard(text); });
            header->addWidget(copy);
        }
        layout->addLayout(header);
        if (count > 0) {
            auto *well = new LibraryFill(VeskColor::sunken, box);
            well->setShape(8);
            auto *wellLayout = WidgetBox::columnLayout(0, well);
            auto *list = new QWidget;
            auto *lines = WidgetBox::columnLayout(2, list, QMargins(6, 6, 6, 6));
            for (const QString &item : *group.items)
                lines->addWidget(compareValue(labels.value(item, item), 11.5, fixedWidth, VeskColor::ink, list));
            // As tall as its lines in their font, up to a cap; longer lists scroll.
            auto *scroll = new VeskFitScroll(list, ProfileCompareView::groupListCap(), VeskFitScroll::Shrink::never, well);
            VeskStyle::follow(scroll, [scroll] { scroll->setCap(ProfileCompareView::groupListCap()); });
            wellLayout->addWidget(scroll);
            layout->addWidget(well);
        }
        card->addContent(box);
    }
    return card;
}

QWidget *ProfileCompareView::entitlementCard(const ProfileDiff &d) {
    auto *card = new VeskCard(tr("엔타이틀먼트"));
    card->contentLayout()->setSpacing(12);
    const QList<ProfileDiff::EntitlementChange> same = d.sameEntitlements();
    if (same.size() == d.entitlementChanges.size())
        card->addContent(new VeskLabel(tr("양쪽 동일 · %n개", nullptr, int(same.size())), 12, QFont::Normal, VeskColor::inkTertiary, card));
    using Kind = ProfileDiff::EntitlementChange::Kind;
    const struct {
        QString title;
        QList<ProfileDiff::EntitlementChange> changes;
        VeskColor color;
        int value; // 0 transition, 1 a, 2 b
    } groups[] = {{tr("변경됨"), d.changedEntitlements(), VeskColor::warn, 0},
                  {tr("A 에만"), d.onlyAEntitlements(), VeskColor::warn, 1},
                  {tr("B 에만"), d.onlyBEntitlements(), VeskColor::warn, 2},
                  {tr("동일"), same, VeskColor::inkSecondary, 1}};
    for (const auto &group : groups) {
        auto *box = new QWidget(card);
        auto *layout = WidgetBox::columnLayout(4, box);
        const int count = int(group.changes.size());
        layout->addWidget(new VeskLabel(tr("%1 · %2").arg(group.title).arg(count), 11.5, QFont::DemiBold,
                                        count > 0 ? group.color : VeskColor::inkTertiary, box));
        if (count > 0) {
            auto *well = new LibraryFill(VeskColor::sunken, box);
            well->setShape(8);
            auto *rows = WidgetBox::columnLayout(3, well, QMargins(6, 6, 6, 6));
            for (const ProfileDiff::EntitlementChange &change : group.changes) {
                const QString value = group.value == 0 ? change.transitionText()
                                                       : (group.value == 1 ? change.a.value_or(QString()) : change.b.value_or(QString()));
                // Keys and values break inside a long identifier: a label would ask for the width
                // of its longest one and squeeze the device and certificate cards beside it.
                rows->addWidget(new VeskWrappedText(change.key, 11.5, true, VeskColor::inkSecondary, 0, well));
                auto *shown = new VeskWrappedText(value, 11.5, true,
                                                  change.kind == Kind::same ? VeskColor::ink : group.color, 3, well);
                shown->setToolTip(value.toHtmlEscaped());
                shown->setAccessibleName(change.key + QStringLiteral(": ") + value);
                rows->addWidget(shown);
            }
            layout->addWidget(well);
        }
        card->addContent(box);
    }
    return card;
}

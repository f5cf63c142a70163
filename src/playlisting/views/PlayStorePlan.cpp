#include "playlisting/views/PlayStorePlan.h"

#include "base/TextRules.h"
#include "kit/VeskPalette.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayStorePlanImages.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StorePlanRows.h"
#include "storeimages/StorePreviewImages.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/WidgetBox.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>

PlayStorePlan::PlayStorePlan(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                             std::function<void()> onClose, std::function<void()> onDiscardAll)
    : m_parts(parts), m_images(images), m_onClose(std::move(onClose)), m_onDiscardAll(std::move(onDiscardAll)) {
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, &StorePlanSource::changed);
    connect(&m_parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &StorePlanSource::changed);
    // A busy state that comes or goes is a change too: the panel finds the plan the same and only
    // the buttons follow.
    connect(&m_parts.status, &PlayStoreReleaseStatus::statusChanged, this, &StorePlanSource::changed);
}

StorePlanPanel *PlayStorePlan::makePanel(const PlayStoreReleaseParts &parts, StorePreviewImages &images,
                                         std::function<void()> onClose, std::function<void()> onDiscardAll,
                                         QWidget *parent) {
    return new StorePlanPanel(
        std::make_unique<PlayStorePlan>(parts, images, std::move(onClose), std::move(onDiscardAll)), parent);
}

PlayStorePlan &PlayStorePlan::of(const StorePlanPanel &panel) { return static_cast<PlayStorePlan &>(panel.source()); }

QStringList PlayStorePlan::languageOrder(const PlayStoreSync::Plan &plan, const QStringList &snapshotLanguages) {
    QSet<QString> set;
    for (const PlayStoreSync::TextChange &change : plan.textChanges) set.insert(change.language);
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges) set.insert(change.language);
    for (const PlayStoreSync::NewListing &listing : plan.newListings) set.insert(listing.language);
    QStringList order;
    for (const QString &language : snapshotLanguages)
        if (set.contains(language) && !order.contains(language)) order << language;
    QStringList rest;
    for (const QString &language : std::as_const(set))
        if (!snapshotLanguages.contains(language)) rest << language;
    std::sort(rest.begin(), rest.end());
    return order + rest;
}

bool PlayStorePlan::isLong(const QString &before, const QString &after) {
    return TextRules::graphemeCount(before) > 160 || TextRules::graphemeCount(after) > 160 ||
           before.contains(QLatin1Char('\n')) || after.contains(QLatin1Char('\n'));
}

QString PlayStorePlan::displayName(const QString &language, bool isNew) {
    const QString name = LanguageChoice::displayName(language);
    const bool known = !name.isEmpty() && name != language;
    if (isNew) return tr("%1 · 새로 추가").arg(known ? name : language);
    return known ? name : QString();
}

PlayStoreSync::Plan PlayStorePlan::currentPlan() const {
    return m_parts.drafts.plan().value_or(PlayStoreSync::Plan{});
}

bool PlayStorePlan::isPlanEmpty() const { return !currentPlan().hasWork(); }

bool PlayStorePlan::isBusy() const {
    return !m_parts.status.busyAction().isEmpty();
}

QString PlayStorePlan::emptyText() const { return tr("고친 것이 없습니다. 지금 값이 Google Play 와 같습니다."); }

QStringList PlayStorePlan::cardLanguages() const {
    const PlayStoreSync::Plan plan = currentPlan();
    if (!plan.hasWork() && plan.problems.isEmpty()) return {};
    return languageOrder(plan, m_parts.listing.snapshot() ? m_parts.listing.snapshot()->languages() : QStringList());
}

void PlayStorePlan::saveAndReview() {
    emit saveAndReviewRequested();
    if (m_onClose) m_onClose();
}

// ---- The frame and the cards --------------------------------------------------------------------

StorePlanSource::Reading PlayStorePlan::read() const {
    const PlayStoreSync::Plan plan = currentPlan();
    Reading reading;
    Frame &frame = reading.frame;
    frame.empty = !plan.hasWork();
    frame.problems = plan.problems;
    if (frame.empty && frame.problems.isEmpty()) return reading;
    int removed = 0, uploads = 0, reorders = 0;
    for (const PlayStoreSync::ImageChange &change : plan.imageChanges) {
        removed += int(change.removedIDs.size());
        uploads += int(change.staged.size());
        if (change.removedIDs.isEmpty() && change.reordered) ++reorders;
    }
    const auto tag = [&](const QString &text, int count, VeskTint tint) {
        if (count >= 1) frame.tags.append({text.arg(count), tint});
    };
    tag(tr("새 언어 %1"), int(plan.newListings.size()), VeskColor::ok);
    tag(tr("문구 %1"), int(plan.textChanges.size()), VeskColor::accent);
    tag(tr("이미지 지움 %1"), removed, VeskColor::bad);
    tag(tr("이미지 올림 %1"), uploads, VeskColor::ok);
    tag(tr("순서 변경 %1"), reorders, VeskColor::inkSecondary);

    const std::optional<PlayStoreSnapshot> &snapshot = m_parts.listing.snapshot();
    const QStringList languages = languageOrder(plan, snapshot ? snapshot->languages() : QStringList());
    frame.languages = int(languages.size());
    for (const QString &language : languages) {
        CardShape shape;
        for (const PlayStoreSync::NewListing &listing : plan.newListings)
            if (listing.language == language) {
                shape.added = listing;
                break;
            }
        for (const PlayStoreSync::TextChange &change : plan.textChanges)
            if (change.language == language) shape.textChanges << change;
        for (const PlayStoreSync::ImageChange &change : plan.imageChanges)
            if (change.language == language) {
                shape.imageChanges << change;
                shape.onGooglePlay << (snapshot ? snapshot->imagesOf(change.language, change.type) : QList<PlayStoreImage>());
            }
        reading.cards << Card{language, QVariant::fromValue(shape)};
    }
    return reading;
}

StorePlanItem PlayStorePlan::textRow(StorePlanPanel &panel, const QString &key, const QString &title, const QString &before,
                                     const QString &after, std::function<void()> undo) {
    StorePlanItem row;
    row.kind = StorePlanItem::Kind::comparison;
    row.id = key;
    row.title = title;
    row.counts = tr("%1자 → %n자", nullptr, int(TextRules::graphemeCount(after))).arg(TextRules::graphemeCount(before));
    row.monospacedCounts = true;
    // A long field name with its counts goes onto two lines before the buttons beside it give way.
    row.titleWrapsFirst = true;
    row.expanded = panel.unfolds(key);
    // Only long texts fold; folded, a side shows four lines.
    row.folds = isLong(before, after);
    row.unfoldLabel = tr("전체 보기");
    row.foldLabel = tr("접기");
    row.beforeLabel = tr("이전");
    row.afterLabel = tr("이후");
    row.sideGap = 0;
    const auto side = [&](const QString &value, bool oldSide, VeskColor color) {
        const QList<StorePlanSide::Run> runs = value.isEmpty() ? QList<StorePlanSide::Run>() : QList<StorePlanSide::Run>{{value, false}};
        return StorePlanSide(runs, false, oldSide, color, row.expanded ? 0 : 4, StorePlanSide::Style::plain);
    };
    row.before = side(before, true, VeskColor::bad);
    row.after = side(after, false, VeskColor::ok);
    row.revert = std::move(undo);
    row.toggle = [panel = &panel, key] { panel->toggleExpanded(key); };
    return row;
}

StorePlanCard PlayStorePlan::makeCard(const Card &card, StorePlanPanel &panel) {
    const QString language = card.key;
    const CardShape shape = card.items.value<CardShape>();
    const QString name = displayName(language, shape.added.has_value());
    StorePlanCard made{language, name.isEmpty() ? std::nullopt : std::optional<QString>(name), StorePlanItem::Look::page, {}};
    QPointer<PlayStoreReleaseDrafts> owner(&m_parts.drafts);
    if (const std::optional<PlayStoreSync::NewListing> &added = shape.added) {
        for (const PlayStoreField field : allPlayStoreFields()) {
            if (!added->texts.contains(field)) continue;
            made.rows << textRow(panel, language + QStringLiteral(".new.") + playStoreFieldKey(field), playStoreFieldTitle(field),
                                 QString(), added->texts.value(field), [owner, language] {
                                     // The whole new listing goes, with its texts and images.
                                     if (owner) owner->removeAddedLanguage(language);
                                 });
        }
    }
    for (const PlayStoreSync::TextChange &change : shape.textChanges) {
        const PlayStoreField field = change.field;
        made.rows << textRow(panel, change.id(), playStoreFieldTitle(field), change.oldValue, change.newValue,
                             [owner, language, field] {
                                 if (owner) owner->undoTextChange(language, field);
                             });
    }
    for (qsizetype i = 0; i < shape.imageChanges.size(); ++i) {
        auto *row = new PlayPlanImageRow(shape.imageChanges.at(i), m_parts, m_images);
        panel.followBusy(row->undoButton());
        made.rows << StorePlanPanel::part(row);
    }
    return made;
}

// ---- The buttons --------------------------------------------------------------------------------

void PlayStorePlan::addActions(QVBoxLayout *column, bool) {
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_save = new VeskFilledButton(tr("저장 및 검토"), 36);
    m_save->setToolTip(tr("Google Play 에 저장하고 바로 검토에 보냅니다"));
    connect(m_save, &QAbstractButton::clicked, this, &PlayStorePlan::saveAndReview);
    buttons->addWidget(m_save);
    m_console = VeskOutlineButton::make(
        tr("Play Console 열기"), QString(), false, 36, true,
        tr("Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보냅니다"), [this] {
            if (const std::optional<QUrl> console = m_parts.listing.playConsoleURL())
                QDesktopServices::openUrl(*console);
        });
    buttons->addWidget(m_console);
    buttons->addStretch(1);
    m_discard = VeskOutlineButton::make(tr("모두 취소"), QString(), false, 36, true, QString(), [this] {
        if (m_onDiscardAll) m_onDiscardAll();
    });
    buttons->addWidget(m_discard);
    column->addLayout(buttons);
    auto *footnote = new VeskLabel(
        tr("「저장 및 검토」 는 Google Play 에 저장하고 바로 검토에 보냅니다. 거부된 업데이트가 있을 때처럼 Play 가 자동 검토를 막으면 "
           "저장만 하고 알려 드립니다. Play Console 에 쌓인 변경은 Play Console 「게시 개요」 에서 검토로 보내세요 — Google Play "
           "API 로는 검토만 따로 보낼 수 없습니다. 되돌릴 수 없습니다."),
        11.5, QFont::Normal, VeskColor::inkTertiary);
    footnote->setWrap(true);
    column->addWidget(footnote);
}

void PlayStorePlan::refreshActions(const Frame &frame, bool busy) {
    if (m_save) m_save->setEnabled(frame.problems.isEmpty() && !frame.empty && !busy);
    if (m_console) m_console->setEnabled(m_parts.listing.playConsoleURL().has_value());
    // Throwing the draft away stays open during a write: it is the way out of one that hangs.
    if (m_discard) m_discard->setEnabled(!frame.empty);
}

void PlayStorePlan::forgetActions() {
    m_save = nullptr;
    m_console = nullptr;
    m_discard = nullptr;
}

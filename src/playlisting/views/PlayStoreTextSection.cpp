#include "playlisting/views/PlayStoreTextSection.h"

#include "kit/VeskTextScale.h"
#include "playlisting/PlayStoreReleaseDrafts.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseNavigation.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayStoreFieldEditor.h"
#include "storeediting/LanguageChoice.h"
#include "storeediting/views/StoreAddLanguageSheet.h"
#include "storeediting/views/StoreLanguageSidebar.h"
#include "storeediting/views/StoreListingParts.h"
#include "storeediting/views/StoreTextPane.h"
#include "storeediting/views/StoreTextParts.h"
#include "ui/FlowLayout.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSelection.h"
#include "ui/VeskStyle.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

#include <cmath>
#include <utility>

namespace {

// The sunken capsule behind the field chips. When the chips wrap onto more rows the ends keep
// the roundness of one row instead of swelling into an oval.
class ChipTray : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QWidget *firstChip = findChild<PlayStoreFieldChip *>();
        const double rowHeight = firstChip ? firstChip->height() + 6 : height();
        p.fillPath(VeskStyle::rounded(QRectF(rect()), std::min({double(width()), double(height()), rowHeight}) / 2),
                   VeskPalette::sunken());
    }
};

QFont chipFont() { return VeskFont::scaled(12, QFont::DemiBold); }

} // namespace

// ---- Field chip ---------------------------------------------------------------------------------

PlayStoreFieldChip::PlayStoreFieldChip(PlayStoreField field, QWidget *parent) : QAbstractButton(parent), m_field(field) {
    setText(playStoreFieldTitle(field));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

void PlayStoreFieldChip::setState(bool selected, int count) {
    if (selected == m_selected && count == m_count)
        return;
    const bool chosenChanged = selected != m_selected;
    m_selected = selected;
    m_count = count;
    if (chosenChanged)
        VeskAccessible::chosenChanged(this);
    updateGeometry();
    update();
}

QSize PlayStoreFieldChip::sizeHint() const {
    const QFontMetricsF metrics(chipFont());
    double width = metrics.horizontalAdvance(text());
    if (m_count > 0)
        width += 4 + metrics.horizontalAdvance(QString::number(m_count));
    return {int(std::ceil(width)) + 20, 26};
}

void PlayStoreFieldChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (m_selected)
        p.fillPath(VeskStyle::capsule(QRectF(rect())), VeskPalette::accent());
    p.setFont(chipFont());
    const QFontMetricsF metrics(chipFont());
    const double titleWidth = metrics.horizontalAdvance(text());
    p.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::inkSecondary());
    p.drawText(QRectF(10, 0, titleWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (m_count > 0) {
        p.setPen(VeskPalette::orange());
        p.drawText(QRectF(10 + titleWidth + 4, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(m_count));
    }
}

// ---- Text section -------------------------------------------------------------------------------

PlayStoreTextSection::PlayStoreTextSection(const PlayStoreReleaseParts &parts, PlayStoreSnapshot snapshot,
                                           QWidget *parent)
    : QWidget(parent), m_parts(parts), m_snapshot(std::move(snapshot)) {
    setObjectName(QStringLiteral("playTextSection"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(buildSidebar());
    row->addWidget(buildPane(), 1);
    connect(&m_parts.drafts, &PlayStoreReleaseDrafts::draftsChanged, this, &PlayStoreTextSection::redraw);
    connect(&m_parts.navigation, &PlayStoreReleaseNavigation::textLayoutChanged, this, &PlayStoreTextSection::redraw);
    connect(&m_parts.listing, &PlayStoreReleaseListing::snapshotChanged, this, &PlayStoreTextSection::redraw);
    redraw();
}

const QStringList &PlayStoreTextSection::listingLanguageCatalogue() {
    static const QStringList codes = QStringLiteral(
        "af am ar hy-AM az-AZ eu-ES be bn-BD bg my-MM ca zh-HK zh-CN zh-TW hr cs-CZ da-DK nl-NL en-AU en-CA en-GB en-IN "
        "en-SG en-US en-ZA et fil fi-FI fr-CA fr-FR gl-ES ka-GE de-DE el-GR gu iw-IL hi-IN hu-HU is-IS id it-IT ja-JP "
        "kn-IN kk km-KH ko-KR ky-KG lo-LA lv lt mk-MK ms ms-MY ml-IN mr-IN mn-MN ne-NP no-NO fa fa-AE fa-AF fa-IR pl-PL "
        "pt-BR pt-PT pa ro rm ru-RU sr si-LK sk sl es-419 es-ES es-US sw sv-SE ta-IN te-IN th tr-TR uk ur vi zu")
                                         .split(QLatin1Char(' '));
    return codes;
}

std::optional<std::pair<QString, VeskTint>> PlayStoreTextSection::fieldStateTag(const PlayStoreFieldState &state) {
    if (std::holds_alternative<PlayStoreFieldState::Conflict>(state.value))
        return std::pair<QString, VeskTint>{tr("충돌"), VeskColor::bad};
    if (std::holds_alternative<PlayStoreFieldState::OverLimit>(state.value))
        return std::pair<QString, VeskTint>{tr("초과"), VeskPalette::resolve(VeskColor::bad).darker(135)};
    if (std::holds_alternative<PlayStoreFieldState::Edited>(state.value))
        return std::pair<QString, VeskTint>{tr("수정함"), VeskColor::orange};
    return std::nullopt;
}

int PlayStoreTextSection::gridColumns(PlayStoreField field, int width) {
    // A column holds a language's name, code, state, count and revert on one line: wider with
    // larger text.
    const double scale = std::max(1.0, VeskTextScale::factor());
    if (field == PlayStoreField::fullDescription)
        return std::max(1, int((width + 16) / (360 * scale + 16)));
    return width >= 760 * scale ? 2 : 1;
}

QStringList PlayStoreTextSection::languages() const {
    QStringList codes = m_snapshot.languages();
    const std::optional<PlayStoreDraft> &draft = m_parts.drafts.draft();
    if (draft && draft->addedLanguages)
        for (const QString &code : *draft->addedLanguages)
            if (!m_snapshot.listing(code) && !codes.contains(code))
                codes << code;
    return codes;
}

QString PlayStoreTextSection::currentLanguage() const {
    if (m_parts.drafts.selectedLanguage()) return *m_parts.drafts.selectedLanguage();
    return baseLanguage();
}

QString PlayStoreTextSection::baseLanguage() const {
    return m_snapshot.listings.isEmpty() ? QString() : m_snapshot.listings.first().language;
}

PlayStoreFieldEditor *PlayStoreTextSection::editor(const QString &language, PlayStoreField field) const {
    for (PlayStoreFieldEditor *editor : editors())
        if (editor->language() == language && editor->field() == field)
            return editor;
    return nullptr;
}

QList<StoreLanguageRow *> PlayStoreTextSection::languageRows() const {
    return m_sidebar->rows();
}
QAbstractButton *PlayStoreTextSection::addLanguageButton() const {
    return m_sidebar->addButton();
}
VeskCapsuleTabs *PlayStoreTextSection::modeTabs() const {
    return m_sidebar->modeTabs();
}
QString PlayStoreTextSection::hintText() const {
    return m_sidebar->captionText();
}

QWidget *PlayStoreTextSection::buildSidebar() {
    m_sidebar = new StoreLanguageSidebar({PlayStoreReleaseNavigation::textModeTitle(TextMode::byLanguage),
                                          PlayStoreReleaseNavigation::textModeTitle(TextMode::byField)},
                                         22 + 250, Qt::ScrollBarAlwaysOn);
    connect(m_sidebar, &StoreLanguageSidebar::modeChosen, this, [this](bool byField) {
        m_parts.navigation.setTextMode(byField ? TextMode::byField : TextMode::byLanguage);
    });
    connect(m_sidebar, &StoreLanguageSidebar::languageChosen, this, [this](const QString &code) {
        m_parts.drafts.setSelectedLanguage(code);
        m_parts.navigation.setTextMode(TextMode::byLanguage);
    });
    connect(m_sidebar, &StoreLanguageSidebar::cancelRequested, this,
            [this](const QString &code) { m_parts.drafts.removeAddedLanguage(code); });
    connect(m_sidebar, &StoreLanguageSidebar::addRequested, this, &PlayStoreTextSection::openAddLanguage);
    return m_sidebar;
}

QWidget *PlayStoreTextSection::buildPane() {
    // Long field names at large text do not fit four chips on one line: they wrap rather than
    // widen the whole page.
    auto *tray = new ChipTray;
    auto *trayPadding = new QHBoxLayout(tray);
    trayPadding->setContentsMargins(3, 3, 3, 3);
    auto *chipHolder = new QWidget;
    trayPadding->addWidget(chipHolder);
    auto *chipRow = new FlowLayout(4, 4, FlowLayout::WidthReport::used, chipHolder);
    for (PlayStoreField field : allPlayStoreFields()) {
        auto *chip = new PlayStoreFieldChip(field);
        connect(chip, &QAbstractButton::clicked, this, [this, field] { m_parts.navigation.setSelectedField(field); });
        chipRow->addWidget(chip);
        m_chips << chip;
    }
    m_pane = new StoreTextPane(tray, {Qt::ScrollBarAlwaysOn, true});
    m_pane->notices()->addWidget(new VeskNotice(tr("Google Play 의 스토어 설명은 버전과 무관하게 앱 단위로 하나씩 관리됩니다. 앱 이름 · 짧은 "
                                                   "설명 · 긴 설명 · 홍보 영상 네 가지만 고칠 수 있습니다."),
                                                VeskTone::neutral));
    return m_pane;
}

PlayStoreTextSection::Shape PlayStoreTextSection::currentShape() const {
    const TextMode mode = m_parts.navigation.textMode();
    return Shape{mode, mode == TextMode::byLanguage ? currentLanguage() : QString(),
                 mode == TextMode::byField ? m_parts.navigation.selectedField() : PlayStoreField::title, languages()};
}

void PlayStoreTextSection::redraw() {
    // A fresh read from Google Play replaces the snapshot the window handed over.
    if (m_parts.listing.snapshot() && *m_parts.listing.snapshot() != m_snapshot)
        m_snapshot = *m_parts.listing.snapshot();
    const Shape shape = currentShape();
    if (shape.languages != m_rowLanguages)
        rebuildRows();
    if (shape != m_shape) {
        m_shape = shape;
        rebuildEditors();
    } else {
        for (PlayStoreFieldEditor *editor : editors())
            editor->refresh();
    }
    refreshSidebar();
}

void PlayStoreTextSection::rebuildRows() {
    m_rowLanguages = languages();
    m_sidebar->setLanguages(
        m_rowLanguages, baseLanguage(), [this](const QString &code) { return !m_snapshot.listing(code); },
        tr("추가를 취소합니다 (아직 Play 에 적용하지 않은 언어)"));
}

void PlayStoreTextSection::refreshSidebar() {
    const std::optional<PlayStoreDraft> &draft = m_parts.drafts.draft();
    m_sidebar->showState(m_parts.navigation.textMode() == TextMode::byField, currentLanguage(),
                         [&](const QString &code) { return draft ? int(draft->edits.value(code).size()) : 0; });
    m_sidebar->addButton()->setEnabled(draft.has_value());
    const QStringList codes = languages();
    for (PlayStoreFieldChip *chip : std::as_const(m_chips)) {
        const int count = draft ? storeEditedLanguages(draft->edits, codes, chip->field()) : 0;
        chip->setState(chip->field() == m_parts.navigation.selectedField(), count);
    }
}

void PlayStoreTextSection::rebuildEditors() {
    const Shape &shape = *m_shape;
    if (shape.mode == TextMode::byLanguage) {
        QList<QWidget *> editors;
        PlayStoreFieldEditor *fullDescription = nullptr;
        for (PlayStoreField field : allPlayStoreFields()) {
            auto *editor = new PlayStoreFieldEditor(m_parts, shape.language, field, false);
            if (field == PlayStoreField::fullDescription)
                fullDescription = editor;
            editors << editor;
        }
        // Wide: the short texts and the video on the left, the full description on its own on the right.
        m_pane->showLanguage(editors, fullDescription, [fullDescription](bool wide) {
            fullDescription->setMinHeight(wide ? 520 : PlayStoreFieldEditor::defaultMinHeight);
        });
        return;
    }
    QList<std::function<QWidget *()>> pieces;
    for (const QString &code : shape.languages)
        pieces << [this, code, field = shape.field]() -> QWidget * {
            return new PlayStoreFieldEditor(m_parts, code, field, true);
        };
    m_pane->showField(pieces, [field = shape.field](int width) { return gridColumns(field, width); });
}

QList<PlayStoreFieldEditor *> PlayStoreTextSection::editors() const {
    return m_pane->editorsAs<PlayStoreFieldEditor>();
}

int PlayStoreTextSection::paneWidth() const { return m_pane->paneWidth(); }
bool PlayStoreTextSection::showsTwoColumns() const { return m_pane->showsTwoColumns(); }
int PlayStoreTextSection::shownGridColumns() const { return m_pane->shownGridColumns(); }

void PlayStoreTextSection::openAddLanguage() {
    if (!m_parts.drafts.draft()) return;
    const QString base = baseLanguage();
    m_sheet = new StoreAddLanguageSheet(
        LanguageChoice::addable(listingLanguageCatalogue(), languages()), m_snapshot.languages(),
        base.isEmpty() ? std::nullopt : std::optional<QString>(base),
        tr("고른 언어의 등록정보(앱 이름 · 짧은 설명 · 긴 설명)를 채운 뒤 「적용」 하면 Google Play 에 그 언어가 "
           "생깁니다. "
           "이미지는 언어가 생긴 뒤 그 언어로 올릴 수 있습니다."),
        [this](const QString &code, const std::optional<QString> &source) { m_parts.drafts.addLanguage(code, source); },
        this);
    m_sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_sheet->open();
}

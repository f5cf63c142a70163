#include "playlisting/views/PlayStoreSetupSection.h"

#include "kit/VeskTextScale.h"
#include "playlisting/PlayStoreReleaseListing.h"
#include "playlisting/PlayStoreReleaseSetup.h"
#include "playlisting/PlayStoreReleaseStatus.h"
#include "playlisting/views/PlayPackageNameField.h"
#include "playlisting/views/PlayStoreSetupInApp.h"
#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/PlacingRow.h"
#include "ui/ReviewCards.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskPressable.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>

#include <algorithm>

namespace {
using Step = PlayStoreSetup::Step;
using StateKind = PlayStoreSetup::State::Kind;

VeskColor stateColor(const PlayStoreSetup::State &state) {
    switch (state.kind) {
    case StateKind::done:
    case StateKind::autoDone: return VeskColor::ok;
    case StateKind::partial: return VeskColor::accent;
    case StateKind::todo: break;
    }
    return VeskColor::inkTertiary;
}

QScrollArea *setupScroll(QWidget *content) {
    auto *scroll = new QScrollArea;
    ShellPage::scrollUnderPageBottomBar(scroll);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

VeskLabel *guideText(const QString &text, double points, QFont::Weight weight, VeskColor color) {
    auto *label = new VeskLabel(text, points, weight, color);
    label->setWrap(true);
    return label;
}

// A step of the list: the whole rounded rectangle chooses it.
class StepRow : public QAbstractButton {
public:
    explicit StepRow(bool chosen) : m_chosen(chosen) {
        setCursor(Qt::PointingHandCursor);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        VeskStyle::follow(this);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return layout() ? layout()->totalHeightForWidth(width) : 0; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8),
                                 m_chosen ? VeskPalette::sunken() : VeskPalette::surface(),
                                 m_chosen ? VeskPalette::hairlineStrong() : VeskPalette::hairline(), 1);
    }

private:
    bool m_chosen;
};

// A step's title with its tags at the line's end. Where the column leaves the title too little
// room beside them for its longest word (large text, longer words in some languages), the tags go
// under the title and wrap between themselves, so the list never asks for more than its width.
class StepTitle : public PlacingRow {
public:
    StepTitle(VeskLabel *name, const QList<QWidget *> &tags) : m_name(name), m_tags(tags) {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
        name->setParent(this);
        for (QWidget *tag : tags)
            tag->setParent(this);
    }
    QSize sizeHint() const override {
        const QSize name = m_name->sizeHint();
        if (m_tags.isEmpty())
            return name;
        const QSize tags = tagsLine();
        return {name.width() + spacing + tags.width(), std::max(name.height(), tags.height())};
    }
    QSize minimumSizeHint() const override {
        int width = m_name->minimumSizeHint().width();
        for (const QSize &size : tagSizes())
            width = std::max(width, size.width());
        return {width, heightForWidth(width)};
    }
    int heightForWidth(int width) const override {
        if (m_tags.isEmpty())
            return m_name->heightForWidth(width);
        if (besideAt(width))
            return std::max(m_name->heightForWidth(width - spacing - tagsLine().width()), tagsLine().height());
        return m_name->heightForWidth(width) + spacing + FlowLayout::arrange(tagSizes(), width, spacing).size.height();
    }

protected:
    void place() override {
        if (m_tags.isEmpty()) {
            m_name->setGeometry(0, 0, width(), m_name->heightForWidth(width()));
            return;
        }
        const QList<QSize> sizes = tagSizes();
        if (besideAt(width())) {
            const int tagsWidth = tagsLine().width();
            const int nameWidth = width() - spacing - tagsWidth;
            const int nameHeight = m_name->heightForWidth(nameWidth);
            const int line = std::max(nameHeight, tagsLine().height());
            m_name->setGeometry(0, (line - nameHeight) / 2, nameWidth, nameHeight);
            int x = nameWidth + spacing;
            for (int i = 0; i < m_tags.size(); ++i) {
                m_tags[i]->setGeometry(x, (line - sizes[i].height()) / 2, sizes[i].width(), sizes[i].height());
                x += sizes[i].width() + spacing;
            }
            return;
        }
        const int nameHeight = m_name->heightForWidth(width());
        m_name->setGeometry(0, 0, width(), nameHeight);
        const FlowLayout::Arrangement flow = FlowLayout::arrange(sizes, width(), spacing);
        for (int i = 0; i < m_tags.size(); ++i)
            m_tags[i]->setGeometry(QRect(flow.positions[i] + QPoint(0, nameHeight + spacing), sizes[i]));
    }

private:
    static constexpr int spacing = 6;
    QList<QSize> tagSizes() const {
        QList<QSize> sizes;
        for (const QWidget *tag : m_tags)
            sizes << tag->sizeHint();
        return sizes;
    }
    QSize tagsLine() const { return FlowLayout::arrange(tagSizes(), std::nullopt, spacing).size; }
    int longestWord() const {
        static const QRegularExpression spaces(QStringLiteral("\\s+"));
        const QFontMetricsF metrics(m_name->currentFont());
        double word = 0;
        for (const QString &piece : m_name->text().split(spaces, Qt::SkipEmptyParts))
            word = std::max(word, metrics.horizontalAdvance(piece));
        return int(std::ceil(word)) + 1;
    }
    bool besideAt(int width) const { return width - spacing - tagsLine().width() >= longestWord(); }

    VeskLabel *m_name;
    QList<QWidget *> m_tags;
};

// One help address on one line, cut in the middle; a click opens it.
class SourceLink : public VeskLabel {
public:
    SourceLink(const QString &text, QUrl url) : VeskLabel(text, 11, QFont::Normal, VeskColor::accent), m_url(std::move(url)) {
        setFontSpec(11, QFont::Normal, true);
        setElide(Qt::ElideMiddle);
        setCursor(Qt::PointingHandCursor);
        setToolTip(text.toHtmlEscaped());
        VeskPressable::apply(this, text, [this] { QDesktopServices::openUrl(m_url); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            QDesktopServices::openUrl(m_url);
    }

private:
    QUrl m_url;
};

QWidget *guideBox(const QString &title, const QString &symbol, QWidget *body) {
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new VeskSectionTitle(title, symbol));
    auto *frame = new ReviewBox(10, VeskColor::surface);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(14, 12, 14, 12);
    inner->setSpacing(8);
    inner->addWidget(body);
    column->addWidget(frame);
    return box;
}

QWidget *listBody(const QStringList &items, const QString &marker, QFont::Weight weight, VeskColor markerColor) {
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    for (const QString &item : items) {
        auto *row = new QHBoxLayout;
        row->setSpacing(8);
        auto *mark = new VeskLabel(marker, 12.5, weight, markerColor);
        row->addWidget(mark, 0, Qt::AlignTop);
        row->addWidget(guideText(item, 12.5, QFont::Normal, VeskColor::ink), 1);
        column->addLayout(row);
    }
    return body;
}

bool isValidSource(const QUrl &url) {
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")) &&
           !url.host().isEmpty();
}
} // namespace

// ---- state icon ------------------------------------------------------------------------------

PlayStoreSetupStateIcon::PlayStoreSetupStateIcon(const PlayStoreSetup::State &state, double size, QWidget *parent)
    : QWidget(parent), m_state(state) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new VeskSymbolView(symbol(state), size, QFont::Normal, stateColor(state)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString PlayStoreSetupStateIcon::symbol(const PlayStoreSetup::State &state) {
    switch (state.kind) {
    case StateKind::done:
    case StateKind::autoDone: return QStringLiteral("checkmark.circle.fill");
    case StateKind::partial: return QStringLiteral("circle.lefthalf.filled");
    case StateKind::todo: break;
    }
    return QStringLiteral("circle");
}

// ---- detail ----------------------------------------------------------------------------------

PlayStoreSetupDetail::PlayStoreSetupDetail(PlayStoreSetup::Step step, const PlayStoreReleaseParts &parts,
                                           std::function<void(const QString &)> commitPackageName,
                                           bool *keyGuideExpanded, QWidget *parent)
    : QWidget(parent), m_step(step), m_parts(parts) {
    const PlayStoreSetup::Guide guide = PlayStoreSetup::guide(step);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 16, 22, 22);
    column->setSpacing(14);

    auto *title = new QHBoxLayout;
    title->setSpacing(8);
    m_iconHolder = new QVBoxLayout;
    m_iconHolder->setContentsMargins(0, 0, 0, 0);
    title->addLayout(m_iconHolder);
    auto *name = guideText(guide.title, 18, QFont::Bold, VeskColor::ink);
    title->addWidget(name, 1);
    if (PlayStoreSetup::appliesOnlySometimes(step))
        title->addWidget(new VeskTag(tr("해당할 때만"), VeskColor::inkSecondary));
    column->addLayout(title);
    auto *where = new QHBoxLayout;
    where->setSpacing(6);
    where->addWidget(new VeskSymbolView(QStringLiteral("location"), 12, QFont::Normal, VeskColor::inkSecondary), 0, Qt::AlignTop);
    where->addWidget(guideText(guide.location, 12, QFont::Normal, VeskColor::inkSecondary), 1);
    column->addLayout(where);
    m_stateHolder = new QVBoxLayout;
    m_stateHolder->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_stateHolder);

    auto *summary = guideText(guide.summary, 13, QFont::Normal, VeskColor::ink);
    column->addWidget(guideBox(tr("무엇인가요"), QStringLiteral("questionmark.circle"), summary));
    m_boxTitles << tr("무엇인가요");
    if (!guide.terms.isEmpty()) {
        auto *body = new QWidget;
        auto *terms = new QVBoxLayout(body);
        terms->setContentsMargins(0, 0, 0, 0);
        terms->setSpacing(10);
        for (const PlayStoreSetup::Term &term : guide.terms) {
            auto *entry = new QVBoxLayout;
            entry->setSpacing(2);
            entry->addWidget(guideText(term.term, 12.5, QFont::DemiBold, VeskColor::ink));
            entry->addWidget(guideText(term.explanation, 12.5, QFont::Normal, VeskColor::inkSecondary));
            terms->addLayout(entry);
        }
        column->addWidget(guideBox(tr("어려운 말 풀이"), QStringLiteral("character.book.closed"), body));
        m_boxTitles << tr("어려운 말 풀이");
    }
    if (!guide.prepare.isEmpty()) {
        column->addWidget(guideBox(tr("준비할 것"), QStringLiteral("tray.full"),
                                   listBody(guide.prepare, QStringLiteral("•"), QFont::Normal, VeskColor::inkTertiary)));
        m_boxTitles << tr("준비할 것");
    }
    if (!guide.notes.isEmpty()) {
        column->addWidget(guideBox(tr("유의사항 · 알아둘 것"), QStringLiteral("exclamationmark.triangle"),
                                   listBody(guide.notes, QStringLiteral("!"), QFont::Bold, VeskColor::bad)));
        m_boxTitles << tr("유의사항 · 알아둘 것");
    }
    if (PlayStoreSetupInApp::has(step)) {
        m_inApp = new PlayStoreSetupInApp(step, parts, std::move(commitPackageName), keyGuideExpanded);
        column->addWidget(m_inApp);
    }

    auto *actions = new QHBoxLayout;
    actions->setSpacing(10);
    actions->addWidget(VeskOutlineButton::make(tr("Play Console 열기"), QStringLiteral("arrow.up.right.square"), false,
                                               30, true, tr("이 단계는 Play Console 의 위 위치에서 합니다"), [this] {
                                                   QDesktopServices::openUrl(
                                                       PlayStoreSetup::consoleURL(m_parts.listing.trimmedPackageName(),
                                                                                  m_parts.listing.hasSnapshot()));
                                               }));
    m_done = new QCheckBox(tr("완료로 표시"));
    VeskStyle::follow(m_done, [box = m_done] { box->setFont(VeskFont::scaled(12.5)); });
    connect(m_done, &QCheckBox::clicked, this, [this](bool checked) { m_parts.setup.markSetupStep(m_step, checked); });
    actions->addWidget(m_done);
    actions->addStretch();
    const QList<Step> steps = PlayStoreSetup::allSteps();
    const int index = int(steps.indexOf(step));
    if (index + 1 < steps.size()) {
        const Step next = steps[index + 1];
        auto *button = new VeskFilledButton(tr("다음 단계"), 30);
        button->setSymbol(QStringLiteral("arrow.right"));
        PlayStoreReleaseSetup *owner = &parts.setup;
        connect(button, &QAbstractButton::clicked, this, [this, owner, next] {
            // Choosing another step replaces this pane: not while the button's signal runs.
            QMetaObject::invokeMethod(this, [owner, next] { owner->setSetupStep(next); }, Qt::QueuedConnection);
        });
        m_next = button;
        actions->addWidget(button);
    }
    column->addLayout(actions);

    QList<QUrl> sources;
    for (const QString &source : guide.sources)
        if (const QUrl url(source, QUrl::StrictMode); isValidSource(url))
            sources << url;
    if (!sources.isEmpty()) {
        auto *list = new QVBoxLayout;
        list->setSpacing(4);
        list->addWidget(new VeskLabel(tr("출처 (Google 공식 도움말)"), 11, QFont::DemiBold, VeskColor::inkTertiary));
        for (const QUrl &url : sources)
            list->addWidget(new SourceLink(url.toString(), url));
        column->addLayout(list);
    }
    column->addStretch();
    redrawOnSetupParts(parts, this, [this] { refresh(); });
    refresh();
}

void PlayStoreSetupDetail::refresh() {
    const PlayStoreSetup::State state = m_parts.setup.setupState(m_step);
    if (state != m_shownState) {
        m_shownState = state;
        LayoutEmptying::empty(m_iconHolder, LayoutEmptying::Disposal::now);
        m_iconHolder->addWidget(new PlayStoreSetupStateIcon(state, 16));
        LayoutEmptying::empty(m_stateHolder, LayoutEmptying::Disposal::now);
        m_noticeText.clear();
        if (state.kind == StateKind::autoDone || state.kind == StateKind::partial) {
            m_noticeText = state.text;
            auto *notice = new VeskNotice(state.text, state.kind == StateKind::autoDone ? VeskTone::ok : VeskTone::neutral);
            // A wrapping text asks for the height of its narrowest layout as its minimum; in a
            // scrolling column that would leave the notice tall and mostly empty.
            notice->setMinimumHeight(1);
            m_stateHolder->addWidget(notice);
        }
    }
    const bool hasPackage = !m_parts.listing.trimmedPackageName().isEmpty();
    m_done->setChecked(m_parts.setup.setupDone().contains(PlayStoreSetup::stepKey(m_step)));
    m_done->setEnabled(hasPackage);
    m_done->setToolTip(hasPackage ? tr("Play 가 이 단계의 상태를 알려 주지 않아 직접 표시합니다 (앱마다 따로 기억)")
                                  : tr("패키지 이름을 넣으면 앱마다 완료 표시를 기억합니다"));
}

// ---- section ---------------------------------------------------------------------------------

PlayStoreSetupSection::PlayStoreSetupSection(const PlayStoreReleaseParts &parts,
                                             std::function<void(const QString &)> commitPackageName,
                                             bool *keyGuideExpanded, QWidget *parent)
    : QWidget(parent), m_parts(parts), m_commitPackageName(std::move(commitPackageName)),
      m_keyGuideExpanded(keyGuideExpanded ? keyGuideExpanded : &m_ownKeyGuideExpanded) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto *checklist = new QWidget;
    // The step titles and their tags grow with the text; the list grows with them rather than
    // cut them, and the step's own pane keeps the rest of the width.
    VeskStyle::follow(checklist, [checklist] { checklist->setFixedWidth(VeskTextScale::grownLength(290)); });
    auto *column = new QVBoxLayout(checklist);
    column->setContentsMargins(16, 14, 8, 0);
    column->setSpacing(8);
    m_count = new VeskLabel(QString(), 12.5, QFont::DemiBold, VeskColor::ink);
    column->addWidget(m_count);
    m_progress = new QProgressBar;
    m_progress->setTextVisible(false);
    m_progress->setRange(0, int(PlayStoreSetup::allSteps().size()));
    VeskStyle::follow(m_progress, [bar = m_progress] {
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Highlight, VeskPalette::accent());
        bar->setPalette(palette);
    });
    column->addWidget(m_progress);
    // Everything under the count scrolls with the steps: at large text sizes the guide and the
    // package field alone would take the height a short window has.
    auto *scrolled = new QWidget;
    auto *scrolledColumn = new QVBoxLayout(scrolled);
    scrolledColumn->setContentsMargins(0, 0, 8, 0);
    scrolledColumn->setSpacing(8);
    scrolledColumn->addWidget(guideText(tr("Play Console 이 새 앱에 안내하는 순서입니다. 대부분은 Google Play API 가 없어 Play Console 에서 "
                                 "하고, 끝나면 여기서 완료로 표시합니다."),
                              11, QFont::Normal, VeskColor::inkTertiary));
    m_packagePart = new QWidget;
    auto *packageColumn = new QVBoxLayout(m_packagePart);
    packageColumn->setContentsMargins(0, 0, 0, 0);
    packageColumn->setSpacing(6);
    packageColumn->addWidget(
        guideText(tr("쓸 패키지 이름을 넣으면 앱마다 진행을 기억합니다."), 11, QFont::DemiBold, VeskColor::inkSecondary));
    m_headerField = new PlayPackageNameField;
    m_headerField->setCommittedText(parts.listing.packageName());
    connect(m_headerField, &PlayPackageNameField::committed, this, [this](const QString &text) {
        const auto commit = m_commitPackageName;
        QMetaObject::invokeMethod(this, [commit, text] { commit(text); }, Qt::QueuedConnection);
    });
    packageColumn->addWidget(m_headerField);
    scrolledColumn->addWidget(m_packagePart);

    auto *rows = new QWidget;
    m_rowsLayout = new QVBoxLayout(rows);
    m_rowsLayout->setContentsMargins(0, 4, 0, 14);
    m_rowsLayout->setSpacing(4);
    scrolledColumn->addWidget(rows);
    scrolledColumn->addStretch(1);
    column->addWidget(setupScroll(scrolled), 1);
    row->addWidget(checklist);

    m_detailScroll = new QScrollArea;
    ShellPage::scrollUnderPageBottomBar(m_detailScroll);
    m_detailScroll->setFrameShape(QFrame::NoFrame);
    m_detailScroll->setWidgetResizable(true);
    m_detailScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_detailScroll, 1);

    redrawOnSetupParts(parts, this, [this] { refresh(); });
    refresh();
}

int PlayStoreSetupSection::doneCount(const PlayStoreReleaseParts &parts) {
    int done = 0;
    for (Step step : PlayStoreSetup::allSteps()) {
        const StateKind kind = parts.setup.setupState(step).kind;
        done += kind == StateKind::done || kind == StateKind::autoDone ? 1 : 0;
    }
    return done;
}

PlayPackageNameField *PlayStoreSetupSection::packageField() const {
    if (!m_packagePart->isHidden())
        return m_headerField;
    return m_detail && m_detail->inApp() ? m_detail->inApp()->packageField() : nullptr;
}

void PlayStoreSetupSection::refresh() {
    const int total = int(PlayStoreSetup::allSteps().size());
    const int done = doneCount(m_parts);
    m_count->setText(tr("완료 %1 / %2").arg(done).arg(total));
    m_progress->setValue(done);
    m_packagePart->setVisible(m_parts.listing.trimmedPackageName().isEmpty());
    // Only a new package name replaces the field's text; other changes leave what is being typed.
    if (m_shownPackage != m_parts.listing.packageName()) {
        m_shownPackage = m_parts.listing.packageName();
        m_headerField->setCommittedText(m_shownPackage);
    }
    // The package waits while a write runs: the write's outcome belongs to the app it began for.
    m_headerField->setEnabled(m_parts.status.busyAction().isEmpty());
    rebuildRows();
    if (!m_detail || m_detail->step() != m_parts.setup.setupStep()) {
        // A new step's pane starts afresh: half-filled forms of the previous one are dropped.
        auto *detail =
            new PlayStoreSetupDetail(m_parts.setup.setupStep(), m_parts, m_commitPackageName, m_keyGuideExpanded);
        detail->setAutoFillBackground(false);
        QWidget *old = m_detailScroll->takeWidget();
        m_detailScroll->setWidget(detail);
        m_detail = detail;
        if (old)
            old->deleteLater();
    }
}

void PlayStoreSetupSection::rebuildRows() {
    QStringList key{PlayStoreSetup::stepKey(m_parts.setup.setupStep())};
    for (Step step : PlayStoreSetup::allSteps())
        key << PlayStoreSetupStateIcon::symbol(m_parts.setup.setupState(step));
    if (key.join(QLatin1Char(',')) == m_rowsKey)
        return;
    m_rowsKey = key.join(QLatin1Char(','));
    LayoutEmptying::empty(m_rowsLayout, LayoutEmptying::Disposal::later);
    m_rows.clear();
    for (PlayStoreSetup::Group group : PlayStoreSetup::allGroups()) {
        if (group != PlayStoreSetup::allGroups().first())
            m_rowsLayout->addSpacing(8);
        // A group's title takes more lines rather than widen the list past its column.
        auto *title = new VeskLabel(PlayStoreSetup::groupTitle(group), 11.5, QFont::DemiBold, VeskColor::inkTertiary);
        title->setWrap(true);
        m_rowsLayout->addWidget(title);
        for (Step step : PlayStoreSetup::stepsOf(group)) {
            auto *button = new StepRow(step == m_parts.setup.setupStep());
            button->setAccessibleName(PlayStoreSetup::guide(step).title);
            auto *line = new QHBoxLayout(button);
            line->setContentsMargins(8, 6, 8, 6);
            line->setSpacing(6);
            line->addWidget(new PlayStoreSetupStateIcon(m_parts.setup.setupState(step), 13));
            // At the largest text sizes a long title takes a second line rather than losing its end.
            auto *name = new VeskLabel(PlayStoreSetup::guide(step).title, 12.5, QFont::DemiBold, VeskColor::ink);
            name->setWrap(true);
            QList<QWidget *> tags;
            if (PlayStoreSetup::appliesOnlySometimes(step))
                tags << new VeskTag(tr("해당할 때만"), VeskColor::inkSecondary);
            if (PlayStoreSetup::doableInApp(step)) {
                auto *tag = new VeskTag(tr("앱에서"), VeskColor::accent);
                tag->setToolTip(tr("이 단계는 이 앱에서도 할 수 있습니다"));
                tags << tag;
            }
            line->addWidget(new StepTitle(name, tags), 1);
            for (QWidget *child : button->findChildren<QWidget *>())
                child->setAttribute(Qt::WA_TransparentForMouseEvents);
            PlayStoreReleaseSetup *owner = &m_parts.setup;
            connect(button, &QAbstractButton::clicked, this, [this, owner, step] {
                QMetaObject::invokeMethod(this, [owner, step] { owner->setSetupStep(step); }, Qt::QueuedConnection);
            });
            m_rows << button;
            m_rowsLayout->addWidget(button);
        }
    }
    m_rowsLayout->addStretch();
}

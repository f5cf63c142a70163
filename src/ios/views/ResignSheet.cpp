#include "ios/views/ResignSheet.h"

#include "base/FindingTone.h"
#include "platform/FileReveal.h"
#include "platform/PlatformWords.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFitScroll.h"
#include "ui/VeskForm.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskSheetFit.h"
#include "ui/VeskStyle.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// A standard divider line in the palette's separator colour.
class Separator : public QWidget {
public:
    explicit Separator(QWidget *parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.fillRect(rect(), VeskPalette::hairline());
    }
};

// One bundle's card: a sunken rounded rectangle.
class BundleCard : public QWidget {
public:
    explicit BundleCard(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(VeskStyle::rounded(QRectF(rect()), 8), VeskPalette::sunken());
    }
};

VeskLabel *label(const QString &text, double points, QFont::Weight weight, VeskColor color, QWidget *parent) {
    return new VeskLabel(text, points, weight, color, parent);
}

} // namespace

ResignSheet::ResignSheet(ResignSheetModel *model, QWidget *parent) : QDialog(parent), m_model(model) {
    model->setParent(this);
    setWindowTitle(tr("프로파일 골라 다시 서명"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto *titleBlock = new QWidget(this);
    auto *titles = new QVBoxLayout(titleBlock);
    titles->setContentsMargins(24, 18, 24, 18);
    titles->setSpacing(6);
    m_title = label(QString(), 16, QFont::Bold, VeskColor::ink, titleBlock);
    m_subtitle = label(QString(), 12.5, QFont::Normal, VeskColor::inkSecondary, titleBlock);
    m_subtitle->setElide(Qt::ElideMiddle);
    m_archive = label(QString(), 11, QFont::Normal, VeskColor::inkTertiary, titleBlock);
    m_archive->setFontSpec(11, QFont::Normal, true);
    m_archive->setElide(Qt::ElideMiddle);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    titles->addWidget(m_archive);
    root->addWidget(titleBlock);
    root->addWidget(new Separator(this));

    // As tall as the phase shown asks, at least as drawn and at most what the screen leaves;
    // beyond that it scrolls.
    auto *middle = new QWidget;
    m_middle = new QVBoxLayout(middle);
    m_middle->setContentsMargins(0, 0, 0, 0);
    m_middle->setSpacing(0);
    auto *body = new VeskFitScroll(middle, QWIDGETSIZE_MAX, VeskFitScroll::Shrink::toScroll, this);
    root->addWidget(body, 1);
    root->addWidget(new Separator(this));

    auto *bar = new QWidget(this);
    m_buttons = new QHBoxLayout(bar);
    m_buttons->setContentsMargins(24, 14, 24, 14);
    m_buttons->setSpacing(8);
    root->addWidget(bar);

    connect(model, &ResignSheetModel::changed, this, &ResignSheet::refresh);
    VeskStyle::follow(this);
    refresh();
    new VeskSheetFit(this, 640, 500, body);
}

ResignSheet *ResignSheet::present(QWidget *host, const QUuid &jobID, ResignQueue &queue, Defaults &defaults,
                                  std::function<void()> done) {
    auto *model = new ResignSheetModel(jobID, queue, defaults);
    model->reveal = [](const QString &path) { FileReveal::instance().reveal({path}); };
    auto *sheet = new ResignSheet(model, host ? host->window() : nullptr);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setWindowModality(Qt::WindowModal);
    QObject::connect(sheet, &QDialog::finished, sheet, [done = std::move(done)] {
        if (done)
            done();
    });
    sheet->open();
    return sheet;
}

void ResignSheet::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), VeskPalette::surface());
}

void ResignSheet::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (m_model)
        m_model->load();
}

void ResignSheet::keyPressEvent(QKeyEvent *event) {
    // Escape closes the chooser; Return closes only the finished sheet. The sign button has no key.
    if (event->key() == Qt::Key_Escape && phase() != QLatin1String("running") && phase() != QLatin1String("done")) {
        reject();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && phase() == QLatin1String("done")) {
        accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

QString ResignSheet::phase() const {
    if (!m_model)
        return QStringLiteral("gone");
    const auto job = m_model->job();
    if (!job)
        return QStringLiteral("gone");
    if (m_model->isLoading())
        return QStringLiteral("loading");
    if (m_model->bundleIDs().isEmpty())
        return QStringLiteral("noBundles");
    if (job->isResigning)
        return QStringLiteral("running");
    if (m_model->isDone())
        return QStringLiteral("done");
    return QStringLiteral("choosing");
}

QString ResignSheet::renderKey() const {
    QStringList parts{phase()};
    if (!m_model)
        return parts.join('|');
    const auto job = m_model->job();
    if (phase() == QLatin1String("running") && job)
        parts << job->message << job->progressLines;
    if (phase() == QLatin1String("done") && job)
        parts << job->artifactPath;
    if (phase() == QLatin1String("choosing")) {
        parts << m_model->failureText().value_or(QString()) << m_model->archiveProblem().value_or(QString());
        parts << m_model->bundleIDs() << QString::number(m_model->profiles().size());
    }
    parts << (job && job->isResigning ? QStringLiteral("resigning") : QString());
    return parts.join(QLatin1Char('\x1f'));
}

void ResignSheet::refresh() {
    if (!m_model)
        return;
    const auto job = m_model->job();
    m_title->setText(m_model->isDone()                ? tr("다시 서명했습니다")
                     : job && job->isResigning        ? tr("다시 서명하는 중…")
                                                      : tr("프로파일 골라 다시 서명"));
    m_subtitle->setVisible(job.has_value());
    m_archive->setVisible(job.has_value());
    if (job) {
        m_subtitle->setText(job->displayTitle + QStringLiteral(" · ") +
                            IPAExportMethods::displayName(m_model->exportMethod()));
        m_archive->setText(job->archivePath);
        m_archive->setToolTip(job->archivePath.toHtmlEscaped());
    }
    const QString key = renderKey();
    if (key != m_renderedKey) {
        m_renderedKey = key;
        rebuildMiddle();
        rebuildButtons();
    }
    if (m_sign) {
        const auto problem = m_model->validationMessage();
        m_sign->setEnabled(!problem);
        m_sign->setToolTip(problem.value_or(tr("고른 프로파일로 IPA 를 다시 만듭니다.")).toHtmlEscaped());
    }
}

QWidget *ResignSheet::notice(const QString &text, int tone) {
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(new VeskNotice(text, static_cast<FindingTone>(tone), box));
    layout->addStretch(1);
    return box;
}

void ResignSheet::rebuildMiddle() {
    LayoutEmptying::empty(m_middle, LayoutEmptying::Disposal::later);
    const QString shown = phase();
    const auto job = m_model ? m_model->job() : std::nullopt;
    if (shown == QLatin1String("gone")) {
        m_middle->addWidget(notice(tr("이 작업을 대기열에서 찾지 못했습니다. 창을 닫고 다시 여세요."), int(FindingTone::bad)));
    } else if (shown == QLatin1String("loading")) {
        m_middle->addStretch(1);
        m_middle->addWidget(new VeskLoadingIndicator(tr("아카이브의 앱 · 확장을 읽는 중…")), 0, Qt::AlignCenter);
        m_middle->addStretch(1);
    } else if (shown == QLatin1String("noBundles")) {
        m_middle->addWidget(notice(tr("아카이브에서 앱을 찾지 못했습니다. 아카이브를 지웠거나 옮겼다면 다시 빌드하세요."),
                                   int(FindingTone::bad)));
    } else if (shown == QLatin1String("running")) {
        auto *box = new QWidget;
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(10);
        auto *head = new QHBoxLayout;
        head->setSpacing(10);
        head->addWidget(new VeskLoadingIndicator(std::nullopt, std::nullopt, VeskLoadingIndicator::ControlSize::small, box));
        head->addWidget(label(job->message, 13, QFont::Medium, VeskColor::ink, box), 1);
        layout->addLayout(head);
        for (const QString &line : job->progressLines) {
            VeskLabel *progress = label(ResignSheetModel::stripStatusPrefix(line), 12, QFont::Normal,
                                        VeskColor::inkSecondary, box);
            progress->setElide(Qt::ElideRight);
            layout->addWidget(progress);
        }
        layout->addStretch(1);
        m_middle->addWidget(box);
    } else if (shown == QLatin1String("done")) {
        auto *box = new QWidget;
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(24, 24, 24, 24);
        layout->setSpacing(12);
        layout->addWidget(new VeskNotice(tr("IPA 를 만들었습니다: ") + job->artifactPath, FindingTone::ok, box));
        VeskLabel *remembered = label(tr("고른 프로파일은 기억해 두었습니다. 같은 번들 ID · 방식으로 다시 만들면 먼저 "
                                         "골라집니다."),
                                      12, QFont::Normal, VeskColor::inkSecondary, box);
        remembered->setWrap(true);
        layout->addWidget(remembered);
        layout->addStretch(1);
        m_middle->addWidget(box);
    } else {
        m_middle->addWidget(chooser());
    }
}

QWidget *ResignSheet::chooser() {
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(14);
    if (const auto failure = m_model->failureText()) {
        layout->addWidget(new VeskNotice(tr("다시 서명하지 못했습니다: ") + *failure, FindingTone::bad, content));
    } else if (const auto problem = m_model->archiveProblem()) {
        layout->addWidget(new VeskNotice(*problem, FindingTone::warn, content));
    } else {
        VeskLabel *intro = label(tr("아카이브는 그대로 두고 서명(Export)만 다시 합니다. 앱 · 확장마다 %1 프로파일을 고르세요.")
                                     .arg(IPAExportMethods::displayName(m_model->exportMethod())),
                                 12.5, QFont::Normal, VeskColor::inkSecondary, content);
        intro->setWrap(true);
        layout->addWidget(intro);
    }
    const QStringList bundles = m_model->bundleIDs();
    for (int i = 0; i < bundles.size(); ++i)
        layout->addWidget(bundleRow(bundles.at(i), i == 0));
    layout->addStretch(1);
    scroll->setWidget(content);
    // The scroll area fills its content by default; the rows sit on the sheet's own surface.
    content->setAutoFillBackground(false);
    return scroll;
}

QWidget *ResignSheet::bundleRow(const QString &bundleID, bool isMain) {
    auto *card = new BundleCard(nullptr);
    card->setObjectName(QStringLiteral("bundle:") + bundleID);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(6);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    head->addWidget(label(m_model->bundleLabel(bundleID, isMain), 12.5, QFont::DemiBold, VeskColor::ink, card));
    VeskLabel *id = label(bundleID, 11.5, QFont::Normal, VeskColor::inkSecondary, card);
    id->setFontSpec(11.5, QFont::Normal, true);
    id->setElide(Qt::ElideMiddle);
    head->addWidget(id, 1);
    layout->addLayout(head);

    const QList<IPAProvisioningProfile> offered = m_model->candidates(bundleID);
    if (offered.isEmpty()) {
        VeskLabel *none = label(tr("이 번들 ID 에 맞는 %1 프로파일이 없습니다. 프로파일 탭에서 받거나 만든 뒤 다시 여세요.")
                                    .arg(IPAExportMethods::displayName(m_model->exportMethod())),
                                11.5, QFont::Normal, VeskColor::warn, card);
        none->setWrap(true);
        layout->addWidget(none);
        return card;
    }
    auto *picker = new QComboBox;
    picker->setAccessibleName(tr("%1 프로파일").arg(m_model->bundleLabel(bundleID, isMain)));
    for (const IPAProvisioningProfile &profile : offered)
        picker->addItem(profile.name + QStringLiteral(" · ") + ProfileCertKinds::displayName(profile.certKind()) +
                            QStringLiteral(" · ") + profile.expiryText(),
                        profile.uuid);
    picker->setCurrentIndex(picker->findData(m_model->choice(bundleID)));
    QPointer<ResignSheetModel> model = m_model;
    connect(picker, &QComboBox::currentIndexChanged, picker, [picker, model, bundleID](int index) {
        if (model && index >= 0)
            model->setChoice(bundleID, picker->itemData(index).toString());
    });
    layout->addWidget(new PickerChrome(picker, std::nullopt, VeskTint(VeskColor::bad), card));
    return card;
}

void ResignSheet::rebuildButtons() {
    LayoutEmptying::empty(m_buttons, LayoutEmptying::Disposal::later);
    m_sign = nullptr;
    m_close = nullptr;
    const QString shown = phase();
    const auto job = m_model ? m_model->job() : std::nullopt;
    if (job && job->isResigning) {
        m_buttons->addWidget(label(tr("창을 닫아도 대기열에서 이어집니다"), 11.5, QFont::Normal, VeskColor::inkTertiary, nullptr));
        m_buttons->addStretch(1);
        auto *cancel = new VeskOutlineButton(tr("다시 서명 취소"), true, 34);
        connect(cancel, &QAbstractButton::clicked, this, [this] {
            if (m_model)
                m_model->cancelResign();
        });
        m_buttons->addWidget(cancel);
        m_close = new VeskOutlineButton(tr("닫기"), false, 34);
        connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
        m_buttons->addWidget(m_close);
    } else if (shown == QLatin1String("done")) {
        m_buttons->addStretch(1);
        auto *reveal = new VeskOutlineButton(PlatformWords::revealInFileManager(), false, 34);
        connect(reveal, &QAbstractButton::clicked, this, [this] {
            if (m_model)
                m_model->revealIPA();
        });
        m_buttons->addWidget(reveal);
        m_close = new VeskFilledButton(tr("완료"), 34);
        connect(m_close, &QAbstractButton::clicked, this, &QDialog::accept);
        m_buttons->addWidget(m_close);
    } else {
        m_buttons->addStretch(1);
        m_close = new VeskOutlineButton(tr("취소"), false, 34);
        connect(m_close, &QAbstractButton::clicked, this, &QDialog::reject);
        m_buttons->addWidget(m_close);
        m_sign = new VeskFilledButton(tr("서명"), 34);
        connect(m_sign, &QAbstractButton::clicked, this, [this] {
            if (m_model)
                m_model->startResign();
        });
        m_buttons->addWidget(m_sign);
    }
}

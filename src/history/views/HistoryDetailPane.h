#pragma once

#include "history/BuildRecord.h"
#include "history/DetailFileCheck.h"

#include "ui/VeskPrimitives.h"

#include <QWidget>

#include <optional>

class QHBoxLayout;
class QVBoxLayout;
class VeskLabel;

// The pane below the history table for the selected build: its files with their actions on
// the left, a summary of times, sizes and the previous build on the right.
class HistoryDetailPane : public QWidget {
    Q_OBJECT
public:
    struct Content {
        BuildRecord record;
        std::optional<qint64> sizeDelta;
        DetailFileFlags flags;
        QString logPath;
        std::optional<BuildRecord> previousBuild;
        std::optional<double> averageDuration;
        friend bool operator==(const Content &, const Content &) = default;
    };

    explicit HistoryDetailPane(QWidget *parent = nullptr);
    void setContent(const Content &content);
    const std::optional<Content> &content() const { return m_content; }

    // Whether the first three actions show only their symbols (a narrow pane).
    bool isCompact() const { return m_compact; }
    // Whether re-signing is offered for a record with these flags.
    static bool offersResign(const BuildRecord &record, const DetailFileFlags &flags);

signals:
    void closeRequested();
    void revealArtifactRequested();
    void inspectRequested();
    void openLogRequested();
    void copyInstallLinkRequested();
    void deleteRequested(bool withLog);
    void revealArchiveRequested();
    void resignRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void updateCompact();
    QWidget *buildFileColumn();
    QWidget *buildSummaryColumn();
    QWidget *buildActionRow();
    void addDetailRow(QVBoxLayout *column, const QString &label, const QString &value, bool monospaced,
                      const QColor &color);
    void addSummaryRow(QVBoxLayout *column, const QString &label, const QString &value, bool monospaced = false,
                       const QString &symbol = {});
    VeskButtonBase *actionButton(const QString &title, const QString &symbol, bool destructive, bool filled = false);
    static VeskLabel *rowLabel(const QString &label, int width);
    static int labelColumnWidth(const QStringList &labels, double minimum);

    // The summary column's width; the file column takes the rest.
    static constexpr int summaryWidth = 380;

    std::optional<Content> m_content;
    QHBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QWidget *m_actionRow = nullptr;
    QList<VeskButtonBase *> m_shrinkingButtons; // reveal, inspect, log
    bool m_compact = false;
    bool m_compactKnown = false;
    int m_detailLabelWidth = 96;
    int m_summaryLabelWidth = 64;
};

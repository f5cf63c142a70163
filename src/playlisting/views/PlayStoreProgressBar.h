#pragma once

#include "play/PlayStoreModel.h"

#include <QList>
#include <QString>
#include <QWidget>

// The two release stages of a Google Play app, test release then production, as dots joined by a
// line with their titles below. Worked out from the snapshot's tracks on every draw.
class PlayStoreProgressBar : public QWidget {
    Q_OBJECT
public:
    struct Stage {
        QString title;
        bool isDone = false;
        bool isCurrent = false;
        friend bool operator==(const Stage &, const Stage &) = default;
    };

    PlayStoreProgressBar(PlayStoreSnapshot snapshot, QString packageName, QWidget *parent = nullptr);

    void setSnapshot(PlayStoreSnapshot snapshot, QString packageName);
    // Only the first testing track and the first production track count; later ones of either kind
    // are not looked at.
    static QList<Stage> stages(const QList<PlayStoreTrack> &tracks);
    QList<Stage> stages() const { return stages(m_snapshot.tracks); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void describe();

    PlayStoreSnapshot m_snapshot;
    QString m_packageName;
};

#pragma once
// The pages of one PDF that the page canvas renders ahead of the reader: while
// the reader looks at a page, the renderer runs in the background for the
// pages beside it, so that the next step finds its picture ready.
//
// Each page is rendered at most once while it is kept: a page that is ready,
// or whose run is under way, is not started again. A run that fails is
// silent; the canvas's own render of that page reports the failure when the
// reader gets there. Runs go on without a shell, with an argument list and
// the outside tools' standard time limit, and write into this run's private
// temporary folder; every run still going is ended when this object goes.
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class QProcess;

class PagesRenderedAhead : public QObject {
    Q_OBJECT

public:
    explicit PagesRenderedAhead(QObject* parent = nullptr);
    ~PagesRenderedAhead() override;

    // The renderer and the PDF the next pages come from. Another file, or the
    // same path written anew (another size or modification time), drops
    // every page kept and ends every run.
    void follow(const QString& renderer, const QString& file);
    // The reader is on `page` of `pageTotal`: pages more than two away are
    // dropped now, and the two pages beside it are started once the event
    // loop is idle (unless `startRuns` is false), the next page first.
    void renderAround(int page, int pageTotal, bool startRuns);
    // Starts rendering `page` (from 1) unless it is kept already.
    void start(int page);
    // Keeps `picture` as the page `page`, which the canvas rendered itself.
    void keep(int page, const QImage& picture);
    // Drops every page but `pages`, ending their runs.
    void keepOnly(const QSet<int>& pages);
    // Drops everything and ends every run.
    void clear();

    // The picture of `page`: at once when it is ready; when its run is under
    // way, once that run has ended (within its time limit). A null image when
    // the page is not kept or its run failed.
    QImage picture(int page);
    // True when the picture of `page` is there to be shown without waiting.
    bool isReady(int page) const;
    // True while a run for `page` goes on.
    bool isRunning(int page) const;

private:
    struct Page {
        QProcess* run = nullptr;   // while the renderer works on it
        QElapsedTimer clock;       // since the run started
        QString output;            // the PNG the run writes
        QImage picture;            // once it is read back; null when the run failed
    };

    QString outputRoot(int page) const;
    void startNeighbours();
    void finish(int page, QProcess* run, bool succeeded);
    void drop(int page);
    static void end(QProcess* run);

    QString m_renderer;
    QString m_file;
    QDateTime m_fileModified;
    qint64 m_fileSize = -1;
    QHash<int, Page> m_pages;
    QTimer m_whenIdle;
    int m_around = 0;
    int m_aroundTotal = 0;
    int m_serial;
};

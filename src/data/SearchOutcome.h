#pragma once
// What one search of a data tab came to. The search only looks; the tab shows
// the outcome: the row selected (which shows its page), or the page view moved
// to a page that no row carries, and the status line's text.
#include <QString>
#include <QtGlobal>

struct SearchOutcome {
    enum class Result {
        // Nothing to show: the word was empty.
        Nothing,
        // The status line says so; the selection and the page stay.
        NotFound,
        Found,
    };

    Result result = Result::Nothing;
    // The page index found; -1 unless found. It may lie outside the document
    // (a PDF page typed past the end): the page view keeps it within.
    qint64 page = -1;
    // The first row of the page list that carries the page; -1 for none, and
    // then the page view goes to the page itself.
    int row = -1;
    // The status line's text once the search is over: empty, or the
    // not-found message.
    QString status;
};

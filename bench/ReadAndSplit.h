#pragma once
// The floor of reading a page table, which the reading benchmarks print
// beside their figures: the file read whole, decoded, split into lines and
// each line at its TABs.
#include <QFile>
#include <QString>
#include <QStringView>

#include <benchmark/benchmark.h>

inline void readAndSplit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    qsizetype fields = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        fields += line.split(u'\t').size();
    benchmark::DoNotOptimize(fields);
}

#pragma once

#include <QString>

namespace qdl {

// What the grids show for the words they store in English, as the report file holds them: the
// row and column labels, the show, sort, alignment and total words, the operator word that
// opens a filter summary and the link word. Everything else (headings, table and field
// names, filter values) shows as stored.
QString ShownFieldGridText(int column, int row, const QString& text);
QString ShownLinkGridText(int column, int row, const QString& text);

}  // namespace qdl

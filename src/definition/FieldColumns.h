#pragma once

namespace qdl {

class ReportSession;

// The drop of the outline's selected field item on the field grid at a point in grid
// coordinates: fills the column under the point, first making room when it is occupied. A point
// on the label column or on no cell changes nothing.
void DropField(ReportSession& session, int x, int y);

// Inserts a blank field column at the current column (column 1 when the label column is current).
void InsertColumn(ReportSession& session);

// Deletes the current column, after asking "Delete current field?" when confirm is true.
void DeleteColumn(ReportSession& session, bool confirm);

}  // namespace qdl

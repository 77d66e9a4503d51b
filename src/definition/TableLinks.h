#pragma once

namespace qdl {

class ReportSession;

// The drop of the outline's selected field item on the link grid at a point in grid
// coordinates: columns 0 to 2 fill the left linking field (and the link word "Equals"), column 3
// onward the right one. Fields of different type classes are refused with a message.
void DropLink(ReportSession& session, int x, int y);

// Opens an empty link row at the current link row; refused at row 20 and while link 20 is used.
void InsertLink(ReportSession& session);

// Removes the current link row, after asking "Delete current Link?" when confirm is true.
void DeleteLink(ReportSession& session, bool confirm);

}  // namespace qdl

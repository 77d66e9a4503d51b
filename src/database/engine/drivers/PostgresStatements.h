#pragma once

#include <QString>

namespace qdl::db {

// Whether a text is more than one statement as a PostgreSQL server reads it: a ";" outside
// '...', E'...', U&'...', $tag$...$tag$, "..." and nested /* */ and -- comments, with more than
// blanks and comments after it. A text that ends inside a quote is one statement: the server
// refuses it whole. psqlODBC cuts a text into its statements itself and runs them one by one,
// so a text sent through it is held to one statement here.
bool HasSeveralPostgresStatements(const QString& text);

}  // namespace qdl::db

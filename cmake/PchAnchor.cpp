// Gives the precompiled-header target of the libraries a source of its own.

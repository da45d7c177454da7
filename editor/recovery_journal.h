// The recovery journal of a text with unsaved changes
// ("NAME.tamo-recover", named by platform/rescue_places.h), so that a kill
// at any moment loses at most the last seconds of work. It holds the
// process that keeps it, the file's identity as that process loaded or
// saved it, the text's page and form, and either the whole text as a save
// would write it, or (when that is smaller) the changes that turn the file
// as loaded or saved into the text: runs of lines replaced, in order. An
// end mark closes it: a journal cut short by a crash or a full disk has
// none and is reported, never taken.
#pragma once
#include <string>
#include "editor/line_store.h"
#include "platform/file_ops.h"
#include "platform/process_identity.h"

struct Journal_header {
    Process_identity writer;
    std::string file;      // the text's name; empty for an unnamed text
    File_id disk;          // the file as the writer last loaded or saved it
    q_ui8 page = 0;        // the text's code page
    bool utf8 = false;     // its file is UTF-8
    bool changes = false;  // changes to the file, not the whole text
    q_ui8 base_page = 0;   // the page the file was loaded or saved in
};

// Adds to out the change of cut lines at line first into the put lines
// from node from on.
void add_change(std::string &out, q_ui32 first, q_ui32 cut, const Q_str *from, q_ui32 put);
// Writes a journal of changes (h.changes) made by add_change; durable:
// synced to the disk before it takes the old one's place (replace_file.h).
bool write_journal_changes(const char *path, const std::string &changes, const Journal_header &h,
                           bool durable = true);
// Applies the changes of the journal at path to the text after head, the
// file loaded as the journal's writer had it; all_s follows the line count.
// False when the journal does not fit the text (the text then partly changed).
bool apply_journal_changes(const char *path, Q_str &head, q_ui32 &all_s);

// Writes the journal of text (its head line) at path, by a safe save.
bool write_journal(const char *path, Q_str &text, const Write_form &form, const Journal_header &h,
                   bool durable = true);

enum class Journal_state {
    none,     // no journal there
    damaged,  // cut short, or of another version or kind: left alone
    read,     // header read
};
// Reads the header of the journal at path.
Journal_state read_journal(const char *path, Journal_header &h);
// Copies the journal's text, bytes as a file holds them, into the file
// to (made new); false when that fails.
bool journal_text_to(const char *path, const char *to);

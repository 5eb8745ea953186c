// The editing windows of a book's information holders. The holders are plain data; the
// program (or the book information window) installs the windows that edit them.
#pragma once

namespace library {

class fvxx1book;
class fvxx1file;
class fvxx1pub;

// The place a holder's window had when it last closed (twips); kept between edits.
struct WindowPlace {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

class IHolderWindows {
public:
    virtual ~IHolderWindows() = default;
    // Each edits the holder in its modal window and returns when the window has closed.
    virtual void Edit(fvxx1book& holder) = 0;
    virtual void Edit(fvxx1file& holder) = 0;
    virtual void Edit(fvxx1pub& holder) = 0;
    // Closes the holder's window if one is open and lets pending window events run.
    virtual void Close(const void* holder) = 0;
};

// nullptr: no windows (Edit does nothing). The caller keeps ownership.
void SetHolderWindows(IHolderWindows* windows);
IHolderWindows* HolderWindows();

} // namespace library

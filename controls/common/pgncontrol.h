// What the two PGN controls (the editor quillpad and the viewer quillview) share: the face
// of the chess table (board, labels, captured men, comment box, move grid, divider, progress
// strip), its binding to the game's display tables and its layout, the stored properties,
// the colours, the chess font and the members and events both publish. Each control adds
// its own menus, handlers, events and members, and the dispatch table of its names.
#pragma once

#include "chess/igamecontrol.h"
#include "com/dispatch.h"
#include "com/propertybag.h"
#include "common/cdebug.h"
#include "controls/table/itblgame.h"
#include "grid/flexgrid.h"
#include "ui/controlarray.h"
#include "ui/label.h"
#include "ui/picturebox.h"
#include "ui/textbox.h"
#include "ui/usercontrol.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace chess {
class CGame;
class isoftgrid;
} // namespace chess
namespace common {
class IPGNControlAbend;
}
namespace table {
class ctbl;
class CTblBoard;
class CTblCaptured;
class CTblComments;
class CTblGrid;
} // namespace table

namespace controls {

class pgncontrol : public ui::UserControl,
                   public com::Persistable,
                   public com::Dispatch,
                   public chess::igamecontrol,
                   public table::itblcontrol {
public:
    // How the two controls keep their stored properties apart.
    struct stored_style {
        bool MissingColourIsZero; // a colour missing from the bag: 0, else its default
        bool StoresEnabled;       // "Enabled" is stored when False, else never
    };
    ~pgncontrol() override;

    // Events shared by both controls (dispatch identifiers 1, 2, 3, 4 and 5).
    ui::Event<> OnGameChanged;
    ui::Event<int32_t> OnGameModeChanged;                                             // eGameMode
    ui::Event<std::string&, std::string&, std::string&, std::string&> OnBoardChanged; // never
    ui::Event<int32_t, int32_t> OnMoveSelected;                                       // lRow, lCol
    ui::Event<int32_t> OnVariationSelected; // lIndex, 1-based

    // Public members both controls publish.
    bool Get_FormattedComments() const { return formatted_comments_; }
    void Let_FormattedComments(bool formatted);
    bool Get_ManualVariations() const { return manual_variations_; }
    void Let_ManualVariations(bool manual) { manual_variations_ = manual; }
    int32_t Get_GameMode();
    // Raises GameModeChanged only: the game keeps its mode (Game.GameMode changes it).
    void Let_GameMode(int32_t eGameMode) override;
    bool Get_GameChanged() override { return game_changed_; }
    void SetAbendNotify(common::IPGNControlAbend* objAbendNotify);
    table::CTblCaptured* Get_Captured();
    table::CTblComments* Get_Comments();
    table::CTblGrid* Get_MoveList();
    std::shared_ptr<chess::CGame> Get_Game() const { return game_; }
    table::CTblBoard* Get_Board();
    std::string Get_ChessFontName() override;
    // Taken only when the system knows the face.
    void Let_ChessFontName(std::string& name);
    std::string Get_ChessFontString();
    void Let_ChessFontString(std::string& text);
    int32_t Get_MinWidth() const { return min_width_; }
    int32_t Get_MinHeight() const { return min_height_; }
    bool Get_Enabled();
    void Let_Enabled(bool enabled);
    // Display updates, on at first. A hidden host that only checks the games it loads turns
    // them off: the face (board, captured men, comment box, move grid, progress strip, layout)
    // is left as it is, while the game, its lines, moves and cells are as with them on. On
    // again, the face shows the game as it then stands.
    bool Get_DisplayUpdates() const;
    void Let_DisplayUpdates(bool on);
    int32_t Get_HighlightColor();
    void Let_HighlightColor(int32_t color);
    int32_t Get_BoardColor();
    void Let_BoardColor(int32_t color);
    int32_t Get_LabelColor();
    void Let_LabelColor(int32_t color);
    int32_t Get_BackColor();
    void Let_BackColor(int32_t color);
    // The control's own version record (its library's): "1.2.0.0001".
    virtual std::string Get_Version() = 0;

    // Internal members (the game and the tables call them).
    void MoveSelectChange(int32_t& row, int32_t& col) override;
    bool Get_MoveSelectedHeard() override { return static_cast<bool>(OnMoveSelected); }
    void Let_GameChanged(bool changed) override;
    int32_t Get_ctlLeft() { return 0; }
    int32_t Get_ctlTop() { return 0; }
    int32_t Get_ctlWidth() override;
    int32_t Get_ctlHeight() override;
    void ShrinkTable() override;
    int32_t Get_abstraction_type();
    void Let_abstraction_type(int32_t eType);
    int32_t Get_MoveMode() const { return move_mode_; }
    void Let_MoveMode(int32_t mode);
    common::cdebug& Tracer() { return tracer_; }

    // The host's events of the control object.
    void InitProperties() override;
    void ReadProperties(const com::PropertyBag& bag) override;
    void WriteProperties(com::PropertyBag& bag) override;
    void UserControl_Show();
    common::cdebug* Get_Tracer() override { return &tracer_; }
    // The comment box holds the encoding of the game's document.
    kernel::Encoding Get_TextEncoding() override { return kComment.Encoding(); }
    std::shared_ptr<chess::iprogress> NewProgress() override;

    // Late-bound access by the members' names (the control's dispatch table).
    com::Variant Invoke(const std::string& member, std::vector<com::Variant>& args) override;
    void LetProperty(const std::string& member, const com::Variant& value) override;

    // The face.
    ui::PictureBox kDivider;
    ui::PictureBox kProgress;
    ui::TextBox kComment;
    ui::FlexGrid kMoveGrid;
    ui::PictureBox kTable;
    ui::PictureBox kBoard;
    ui::ControlArray<ui::Label> kSquareLabel;
    ui::ControlArray<ui::Label> kFileLabel;
    ui::ControlArray<ui::Label> kRankLabel;
    ui::ControlArray<ui::Label> kTakenLabel;
    ui::Label kWorkLabel;

    // The dispatch table: lower-case member names, each with its get and let.
    struct member {
        std::function<com::Variant(pgncontrol&)> get;
        std::function<void(pgncontrol&, const com::Variant&)> let;
    };
    using member_table = std::map<std::string, member>;
    // The members both controls publish.
    static void AddSharedMembers(member_table& table);

protected:
    pgncontrol(ui::Container& host, std::string name, const char* object, stored_style style);

    // Start-up after the control has designed its own face and wired its handlers: the
    // statics, the tracer, the chess font of the data folder, the game (with the viewer's
    // off-screen grid, or none) and its tables, the face bound to them, the game bound to
    // the control.
    void start_up(const std::string& dataFolder, bool withBox,
                  std::shared_ptr<chess::isoftgrid> softGrid);
    // Termination (UserControl_Terminate): the game goes. The control calls it first in its
    // destructor, while its own handlers can still run; the base calls it again.
    void terminate();
    // The control's own share of the binding (the editor's box of men).
    virtual void bind_own_face() {}
    virtual const member_table& members() const = 0;
    // The focus goes to the table, so that the keys reach the control.
    void grid_disengage();
    const char* object() const { return object_; }

    template <class Body> void guarded(const char* procedure, Body&& body) {
        common::Guarded(tracer_, object_, procedure, std::forward<Body>(body));
    }
    template <class R, class Body> R guarded(const char* procedure, R result, Body&& body) {
        return common::Guarded(tracer_, object_, procedure, std::move(result),
                               std::forward<Body>(body));
    }

    common::cdebug tracer_;
    std::shared_ptr<chess::CGame> game_;
    table::ctbl* tbl_ = nullptr;
    bool formatted_comments_ = false;
    bool manual_variations_ = false;
    bool game_changed_ = false;

private:
    void design_face();
    void init_game_table();
    void apply_properties(int32_t back, int32_t board, bool enabled, int32_t highlight,
                          int32_t label);
    void UserControl_Resize();
    void kDivider_MouseDown(int16_t button);
    void kDivider_MouseMove(float x);
    void kDivider_MouseUp();

    const char* object_;
    stored_style style_;
    int32_t min_width_ = 0, min_height_ = 0;
    std::string startup_font_name_ = "Courier New";
    std::string startup_font_string_ = "KQRBNPkqrbnp";
    bool divider_dragging_ = false;
    bool in_divider_move_ = false;
    int32_t move_mode_ = 0;
};

// The folder of the library file that holds the address: a control's data folder. Each
// control passes a function of its own library (the libraries share this code).
std::string LibraryFolderOf(const void* address);
// The version text of the library file that holds the address.
std::string LibraryVersionOf(const void* address);

} // namespace controls

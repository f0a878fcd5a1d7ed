// The solution displays of the game-tree window (normal form, pure equilibria, backward
// induction), its files, the tree's picture, the info balloons and closing.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>

#include "common/frame/hintset.h"
#include "common/messages/messages.h"
#include "common/records/streamrecords.h"
#include "platform/codec/codec.h"
#include "platform/rtl/rtl.h"
#include "platform/widgets/balloonhint.h"
#include "platform/widgets/filedialog.h"
#include "platform/widgets/pictureedit.h"
#include "platform/widgets/scrolledpicture.h"
#include "platform/widgets/updown.h"
#include "stats/app/globals.h"
#include "stats/modules/games/gamesdraw.h"
#include "stats/modules/games/gamesfile.h"
#include "stats/modules/games/ui/gamesform.h"
#include "stats/modules/games/ui/normalform.h"
#include "stats/output/pictureoutput.h"
#include "stats/output/woordform.h"

namespace stats {

namespace {

const char* const OpenFilter = "*.games|*.games|Extensive form files(*.efg)|*.efg";
const char* const SaveFilter = "*.games|*.games|*.efg|*.efg";

// The balloon texts pass through QString::fromLatin1 in ShowInfo, so they must stay within
// Latin-1; a UTF-8 character beyond ASCII would show as several wrong letters.
const char* const GamessolveHintGeneral =
    "Game theory is a branch of applied mathematics that is used in the social sciences, notably in economics.\r"
    "For further information see an encyclopedia on Game theory.\rYou add nodes by dragging from one of the players "
    "towards an existing node. With the right-hand mouse you can delete nodes.\rThis application will show you the "
    "Extensive form and the Normal form. It will show all Nash equilibria.\rThe backward induction is demonstrated.\r"
    "An information set will be shown with dotted lines. You obtain information sets by dragging from one node to "
    "another. You remove them in the same way.";
const char* const HintList =
    "If you drag the player towards a final node new nodes will be created.If you drag to an internal node the player "
    "will change";
const char* const HintPlayer = "You can only add new players. You can not remove players";
const char* const HintZermelo =
    "Backward induction is shown. In the case of equal payoffs the user can select by clicking on the ????.In the case "
    "of an information set you can go through the possibilities with an \"up/down\" button.";
const char* const HintNash = "Once a normal form has been created, the program can show all Nash equilibria.";

QString GamessolveQ(const std::string& s) { return codec::ToQString(s); }

// Looks the set up again on every call. OpenFile replaces the whole set, so a reference kept
// across that replacement would dangle.
tgamesarray& GamessolveSet() { return *GamesModule().set; }

// The folder is cut off first, so a dot in a folder name does not count. "Tree.efg" gives ".EFG",
// dot included; a name without a dot gives an empty string, which OpenFile and SaveFile treat as
// the ".games" format.
std::string UpperExtension(const std::string& path)
{
    const std::string name = common::FileNameFromPath(path);
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : rtl::UpperCase(name.substr(dot));
}

// Callers stop when this returns false; the user has then already seen the reason.
bool CheckTree(tgamesboom& t)
{
    std::string message;
    if (t.root->Check(message)) return true;
    common::ShowMessageBox(message, "", common::mtWarning, common::mbOK);
    return false;
}

}  // namespace

// ------------------------------------------------------------------------------- normal form

void TgamesForm::ShowNormalForm()
{
    allesafsluiten();
    tekenen();
    tgamesboom& t = Tree();
    if (!CheckTree(t)) return;
    // At most one normal-form window exists per form. When it is already there, only the group box
    // below is enabled again.
    if (!normal_) {
        auto* n = new TNormalForm(this);
        // normal_ is set only after prepareform succeeds, so it never points to the window deleted
        // here, and the equilibrium box keeps its state.
        if (!n->prepareform()) {
            delete n;
            return;
        }
        normal_ = n;
        connect(n, &TNormalForm::Closed, this, [this] { normalafsluiten(); });
        connect(n, &TNormalForm::MarksChanged, this, [this] { opnieuwtekenen(); });
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1920, 1080);
        // Bottom left of the screen, but never above its top edge. On the fallback screen bottom()
        // is 1079, so a frame 400 high is placed at y = 679.
        n->move(0, std::max(0, screen.bottom() - n->frameGeometry().height()));
        const size_t count = t.equilibria.size();
        GroupBox3->setTitle(count == 1 ? QStringLiteral("1 Nash Equilibrium")
                                       : QStringLiteral("%1 Nash equilibra").arg(count));
        n->show();
        t.normalvalid = true;
        // Without an equilibrium the button stays off, as tekennash would have nothing to show.
        BitBtn7->setEnabled(count > 0);
    }
    GroupBox3->setEnabled(true);
}

// ------------------------------------------------------------------------------- equilibria

void TgamesForm::StartNash()
{
    tgamesboom& t = Tree();
    // The size counts players[0] too, although the loops over players in tekennash begin at 1.
    t.root->PreparePayoffs(t.players.size());
    t.SolveBackward(true);
    // The two displays exclude each other: inductionshown goes off after SolveBackward and before
    // nashshown goes on.
    t.inductionshown = false;
    t.nashshown = true;
    t.spneshown = CheckBox1->isChecked();
    // Zero-based; tekennash shows it to the user plus one.
    t.equilibriumindex = 0;
    BitBtn7->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn10->setEnabled(true);
    BitBtn9->setEnabled(true);
    BitBtn8->setEnabled(true);
    t.root->HideChoosers();
    tekennash();
}

// Turns the equilibrium at equilibriumindex into choices on the tree: the profile is decoded into
// digits per player, each digit is set on the node of its information set, and the payoffs are
// then worked out again from those choices.
void TgamesForm::tekennash()
{
    tgamesboom& t = Tree();
    // Must precede the clamp: with an empty list its upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (t.equilibria.empty()) return;
    // Keeps an index that has run past either end on the nearest equilibrium: with three of them,
    // -1 becomes 0 and 3 becomes 2.
    t.equilibriumindex = std::clamp<int32_t>(t.equilibriumindex, 0, int32_t(t.equilibria.size()) - 1);
    Label1->setText(QString::number(t.equilibriumindex + 1));
    t.nashshown = true;
    t.DecodeProfile(t.equilibria[size_t(t.equilibriumindex)]);
    for (size_t i = 1; i < t.players.size(); ++i) {
        tspeler& p = *t.players[i];
        for (size_t k = 0; k < p.infosetnodes.size(); ++k) {
            tgamestak* n = p.infosetnodes[k];
            // An information set's slot can be null, and digits can be shorter than infosetnodes;
            // both are skipped.
            if (!n || k >= p.digits.size()) continue;
            // The whole tree is made pending again for each information set, so marks left by the
            // previous SetChosenLinked do not affect the next one.
            t.root->SetPendingAll(true);
            n->SetChosenLinked(p.digits[k]);
        }
    }
    // The chain of subgame roots is rebuilt before it is walked, and the payoffs are propagated
    // per subgame before PlayPayoffs runs from the root.
    t.ListSubgameRoots();
    for (tgamestak* s = t.firstsubgame; s; s = s->nextsubgame) s->PropagatePayoffs();
    t.root->PlayPayoffs();
    QString strategies;
    for (size_t i = 1; i < t.players.size(); ++i) {
        tspeler& p = *t.players[i];
        bool any = false;
        // A player whose slots are all null gets no parentheses. Choice names "Up" and "Left" of
        // two players give "(Up)(Left)".
        for (tgamestak* n : p.infosetnodes) any = any || n != nullptr;
        if (any) strategies += QStringLiteral("(") + GamessolveQ(p.ChoiceName(p.digits)) + QStringLiteral(")");
    }
    Label2->setText(strategies);
    if (t.spneshown) {
        t.root->MarkSolved();
        t.root->SetPendingAll(true);
        // The node list is only walked backwards after its end is found, so nodes later in the
        // list are checked first. A subgame root that fails its check also clears the solved marks
        // above it, which can exclude nodes still to come. The tree's own root is left out.
        tgamestak* last = t.root.get();
        while (last->next) last = last->next;
        for (tgamestak* n = last; n; n = n->previous)
            if (n->solved && n->subgameroot && !n->children.empty() && n != t.root.get()) {
                n->CheckSubgamePerfect();
                if (!n->solved) n->ClearSolvedUpwards();
            }
    }
    t.layoutneeded = true;
    tekenen();
}

// Leaves the Nash display and undoes the button states set by StartNash. The index may stay as it
// is, since StartNash begins at 0 again.
void TgamesForm::spelenafsluiten()
{
    tgamesboom& t = Tree();
    t.nashshown = false;
    BitBtn10->setEnabled(false);
    BitBtn8->setEnabled(false);
    BitBtn9->setEnabled(false);
    BitBtn7->setEnabled(true);
    BitBtn2->setEnabled(true);
    Label1->setText(QStringLiteral("...."));
    Label2->setText(QStringLiteral("...."));
    tekenen();
}

// ------------------------------------------------------------------------------- induction

void TgamesForm::StartInduction()
{
    tgamesboom& t = Tree();
    if (!CheckTree(t)) return;
    // Reset before solving because it is tested afterwards; a result from an earlier run would
    // otherwise refuse this tree.
    t.nopureequilibrium = false;
    t.root->PreparePayoffs(t.players.size());
    t.SolveBackward(true);
    // The display starts at the highest step found on any node and counts down to 0, so stepmax_
    // is also the upper limit for stepping back.
    int32_t maximum = 0;
    t.root->ForEach([&maximum](tgamestak& n) { maximum = std::max(maximum, n.step); });
    stepmax_ = maximum;
    t.inductionstep = maximum;
    // On refusal the step buttons are not enabled and the choosers are hidden, so no partial
    // solution can be stepped through.
    if (t.subgametoolarge || t.nopureequilibrium) {
        t.inductionshown = false;
        t.root->HideChoosers();
        common::ShowMessageBox(t.subgametoolarge ? SubgameTooLargeText : "Zermelo does not apply", "",
                               common::mtWarning, common::mbOK);
    } else {
        BitBtn7->setEnabled(false);
        BitBtn2->setEnabled(false);
        for (QPushButton* b : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5}) b->setEnabled(true);
        // Not every subgame root has a chooser, hence the test.
        for (tgamestak* s = t.firstsubgame; s; s = s->nextsubgame)
            if (s->chooser) s->chooser->visible = true;
    }
    t.layoutneeded = true;
    tekenen();
}

void TgamesForm::InductionStep(QPushButton* b)
{
    tgamesboom& t = Tree();
    // Forward means a lower number. With stepmax_ at 4, ">" goes from 4 to 3 and stops at 0, "<"
    // goes back up to 4 at most. ">>" jumps to 0, and "<<" to the step of the first subgame root,
    // or to stepmax_ when the list is empty.
    if (b == BitBtn3 && t.inductionstep > 0) --t.inductionstep;
    else if (b == BitBtn4 && t.inductionstep < stepmax_) ++t.inductionstep;
    else if (b == BitBtn11) t.inductionstep = 0;
    else if (b == BitBtn12) t.inductionstep = t.firstsubgame ? t.firstsubgame->step : stepmax_;
    tekenen();
}

void TgamesForm::updownclick(tgamestak* node)
{
    tgamesboom& t = Tree();
    if (!t.inductionshown || !node) return;
    // The order matters: the chosen equilibrium is applied inside the subgame, its payoffs are
    // brought up to this node, and only then can the ancestors be solved with them.
    t.ApplySubgameEquilibrium(*node);
    node->PropagatePayoffs();
    node->SolveAncestors();
    t.layoutneeded = true;
    tekenen();
}

void TgamesForm::EndInduction()
{
    tgamesboom& t = Tree();
    BitBtn2->setEnabled(true);
    for (QPushButton* b : {BitBtn12, BitBtn4, BitBtn3, BitBtn11, BitBtn5}) b->setEnabled(false);
    // StartInduction switched this button off; it returns only while the normal form is still
    // valid and has an equilibrium to show.
    BitBtn7->setEnabled(t.normalvalid && !t.equilibria.empty());
    t.root->HideChoosers();
    t.inductionshown = false;
    tekenen();
}

// ------------------------------------------------------------------------------- files

// The open or save dialog on the last file name; false on Cancel.
bool TgamesForm::ChooseFile(bool save, std::string& name)
{
    widgets::tfiledialog dialog(save ? widgets::tfiledialog::Save : widgets::tfiledialog::Open, "games");
    dialog.SetFilterText(save ? SaveFilter : OpenFilter);
    dialog.InitialDir = DataFolder;
    if (rules_.rememberfilename)
        dialog.FileName = GamessolveSet().filename;
    else
        dialog.FileName = save ? Tree().name : lastchosen_;
    // showeditor runs after Cancel as well, so the pair stays balanced.
    verdwijneditor();
    const bool chosen = dialog.Execute(this);
    showeditor();
    // On Cancel the caller's name is left untouched. For opening, the choice is remembered even if
    // reading the file fails later.
    if (chosen) name = dialog.FileName;
    if (chosen && !save) lastchosen_ = name;
    return chosen;
}

void TgamesForm::OpenDialog()
{
    edit2afsluiten();
    // A false answer ends the action before any file is chosen, with the current set intact.
    if (!AskSaveDocument()) return;
    Edit2->Cancel();
    std::string name;
    if (ChooseFile(false, name)) OpenFile(name);
}

void TgamesForm::OpenFile(const std::string& path)
{
    allesafsluiten();
    normalnietgeldig();
    // Every extension other than ".efg", in any letter case, is read as a ".games" set.
    if (UpperExtension(path) != ".EFG") {
        // Read into a new set: a refused file keeps the trees shown.
        auto set = OpenGamesFile(path);
        if (!set) return;
        // The choosers are released while the old set still owns the current tree; the assignment
        // to set below destroys that set and its trees. From there until SetCurrentGameTree,
        // Tree() must not be used.
        Tree().root->FreeChoosers();
        PlaceChoosers();
        // Without a remembered name the set keeps none.
        set->filename = rules_.rememberfilename ? path : std::string();
        GamesModule().set = std::move(set);
        // The set must hold at least one tree, since front() is taken below and the window needs a
        // current tree.
        if (GamessolveSet().trees.empty()) GamessolveSet().trees.push_back(std::make_unique<tgamesboom>(true));
        BuildTabs();
        // changing_ marks the tab changes as made by the code, not by the user.
        changing_ = true;
        TabControl1->setTabText(TabControl1->count() - 1, QStringLiteral("+"));
        changing_ = false;
        SetCurrentGameTree(GamessolveSet().trees.front().get());
        SetDocumentChanged(false);
    } else {
        auto t = OpenEfgFile(path);
        if (!t) return;
        // The nodes need their tree and the pending marks before the information sets are linked.
        t->root->SetTree(t.get());
        t->root->SetPendingAll(true);
        LinkEfgInfosets(*t->root);
        GamessolveSet().trees.push_back(std::move(t));
        // t is empty after the move, so the pointer is taken from the set.
        tgamesboom* added = GamessolveSet().trees.back().get();
        changing_ = true;
        // The "+" tab becomes the new tree's tab and a new "+" follows. With three trees "+" is at
        // 3; the added tree takes 3 and "+" moves to 4. Tab index and tree index thus stay equal,
        // which SaveFile relies on.
        const int i = TabControl1->count() - 1;
        TabControl1->setTabText(i, GamessolveQ(added->name));
        TabControl1->addTab(QStringLiteral("+"));
        TabControl1->setCurrentIndex(i);
        changing_ = false;
        SetCurrentGameTree(added);
        // A tree taken in from another program's file joins the set, which is changed.
        SetDocumentChanged();
    }
    activerenboom();
}

void TgamesForm::SaveDialog() { SaveDocument(); }

bool TgamesForm::SaveDocument()
{
    edit2afsluiten();
    std::string name;
    return ChooseFile(true, name) && SaveFile(name);
}

bool TgamesForm::SaveFile(const std::string& path)
{
    try {
        if (UpperExtension(path) == ".EFG") {
            // One tree in another program's format: the set itself is not saved by it.
            SaveEfgFile(Tree(), path);
            // Unsaved changes in the set remain unsaved, so the result is true only when there
            // were none, even though the file was written.
            return !DocumentChanged();
        }
        // Names typed on the tabs are copied into the trees just before writing. The "+" tab has
        // no tree and is never reached.
        for (size_t i = 0; i < GamessolveSet().trees.size() && int(i) < TabControl1->count(); ++i)
            GamessolveSet().trees[i]->name = codec::FromQString(TabControl1->tabText(int(i)));
        SaveGamesFile(GamessolveSet(), path);
        // Name and changed mark are updated only after the write; if it throws, both keep their
        // old state and the result is false.
        if (rules_.rememberfilename) GamessolveSet().filename = path;
        SetDocumentChanged(false);
        return true;
    } catch (const std::exception& e) {
        common::ShowMessageBox(common::ErrorText(e), "", common::mtError, common::mbOK);
        return false;
    }
}

// ------------------------------------------------------------------------------- picture, info

void TgamesForm::PictureOut(bool toword)
{
    edit2afsluiten();
    canvas::tbitmap picture;
    DrawGameTreePicture(Tree(), picture, rules_.chosenatstep);
    if (toword) woordForm().plaatjenaarword(picture.Image());
    else ShowBitmapOutput(picture, this);
    // The picture was drawn from the same tree object the window shows, so the window asks for a
    // fresh layout before redrawing.
    Tree().layoutneeded = true;
    tekenen();
}

void TgamesForm::ShowInfo()
{
    // Created at the first call and reused later; the form is passed as its parent.
    if (!hints) hints = new common::thintset(this);
    widgets::TBalloonHint* general = hints->Add(QStringLiteral("shintalgemeen"), QString::fromLatin1(GamessolveHintGeneral));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(15);
    f.setBold(true);
    general->setFont(f);
    general->SetElliptic(true);
    hints->Add(QStringLiteral("shintlijst"), QString::fromLatin1(HintList))->SetMaxTextWidth(150);
    hints->Add(QStringLiteral("shintspeler"), QString::fromLatin1(HintPlayer))->SetMaxTextWidth(250);
    hints->Add(QStringLiteral("shintzermelo"), QString::fromLatin1(HintZermelo))->SetMaxTextWidth(150);
    hints->Add(QStringLiteral("shintnash"), QString::fromLatin1(HintNash));
    hints->ShowAt(QStringLiteral("shintalgemeen"), QString::fromLatin1(GamessolveHintGeneral), QPoint(220, 370));
    hints->ShowAt(QStringLiteral("shintlijst"), QString::fromLatin1(HintList), QPoint(400, 100));
    hints->ShowPointingAt(QStringLiteral("shintspeler"), QString::fromLatin1(HintPlayer), SpeedButton2);
    hints->ShowPointingAt(QStringLiteral("shintzermelo"), QString::fromLatin1(HintZermelo), BitBtn2);
    hints->ShowPointingAt(QStringLiteral("shintnash"), QString::fromLatin1(HintNash), BitBtn7);
    // Closing the Nash balloon closes the others.
    hints->SetLeader(QStringLiteral("shintnash"));
}

void TgamesForm::FormClose()
{
    // Tree() dereferences current, so this part is skipped when there is none.
    if (GamesModule().current) {
        Tree().root->FreeChoosers();
        allesafsluiten();
    }
    // The controls are deleted after the tree has let go of its choosers, and the list is cleared
    // so that no deleted pointer remains in it.
    for (widgets::TUpDown* u : choosers_) delete u;
    choosers_.clear();
    common::TshoweditForm::FormClose();
}

}  // namespace stats

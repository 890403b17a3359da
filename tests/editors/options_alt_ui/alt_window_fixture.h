#pragma once

#include "support/file_requests.h"
#include "support/radio_window_fixture.h"
#include "support/temp_folder.h"

#include "app/named_openers.h"
#include "editors/options_alt/alt_option_form.h"
#include "link/file_request.h"

#include <QTest>

#include <fstream>
#include <string>
#include <vector>

namespace zepha::test {

// The started main window with the alternative option editor opened as `zepha --open alt-mod`
// opens it, the emulated radio on its serial port under a virtual clock.
class AltWindowTest : public RadioWindowTest, protected TempFolder {
protected:
    void SetUp() override {
        RadioWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        w = open("alt-mod", forms::frm_Adj_Mod);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        prompts.clear();
    }

public:
    AltOptionForm* open(const char* name, const QString& form) {
        openNamed(*main, {QString::fromLatin1(name)});
        deleteClosedWindows();
        return main->host().form<AltOptionForm>(form);
    }

    // The window opened afresh once the user chose Chinese.
    void reopenInChinese() {
        main->Language_chn_Click();
        ASSERT_TRUE(main->host().Unload(forms::frm_Adj_Mod));
        w = open("alt-mod", forms::frm_Adj_Mod);
        ASSERT_NE(w, nullptr);
    }

    // Loads the 192 values into the window as its option file, through its own file request.
    void loadRows(const std::vector<int>& values, AltOptionForm* into = nullptr) {
        AltOptionForm* target = into != nullptr ? into : w;
        const std::string path = (dir.path() + "/rows.dat").toStdString();
        {
            std::ofstream out(path, std::ios::binary);
            for (int v : values)
                out << ' ' << v << ' ';
        }
        test::raiseFor(*state, FileRequest::Open, path, target);
        target->Timer4_Timer();
    }
    // Saves the window's option file through its own file request: the 192 values written.
    std::vector<int> saveRows() {
        const std::string path = (dir.path() + "/saved.dat").toStdString();
        test::raiseFor(*state, FileRequest::Save, path, w);
        w->Timer4_Timer();
        std::ifstream in(path, std::ios::binary);
        std::vector<int> values;
        for (int v; in >> v;)
            values.push_back(v);
        return values;
    }
    // Twelve rows of zeros with the option bytes given.
    static std::vector<int> rowsWith(std::initializer_list<std::pair<int, int>> set) {
        std::vector<int> v(192, 0);
        for (auto [i, b] : set)
            v[static_cast<std::size_t>(i)] = b;
        return v;
    }

    // Clicks into the box, types over its text (or empties it) and leaves it with Tab, as the
    // user does: its
    // check runs, and what it accepts is stored.
    void typeInto(TextBox* box, const QString& keys) {
        ASSERT_TRUE(showActive(*main));
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus()) << box->objectName().toStdString();
        box->selectAll();
        if (keys.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, keys);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Reads the radio through the window's Read button, to the end.
    void read(AltOptionForm* from = nullptr) {
        (from != nullptr ? from : w)->Command_read->click();
        ASSERT_TRUE(clock.runUntilIdle());
    }

    // The user goes to the channel editor and comes back: the window is activated again.
    void visitChannelEditor() {
        Form* channels = main->host().form(forms::frm_chann);
        ASSERT_NE(channels, nullptr);
        channels->Show();
        ASSERT_EQ(main->host().activeForm(), channels);
        w->Show();
        ASSERT_EQ(main->host().activeForm(), w);
    }

    AltOptionForm* w = nullptr;
};

} // namespace zepha::test

#ifndef SORVELT_TESTS_SUPPORT_RECORDING_PLAYER_H
#define SORVELT_TESTS_SUPPORT_RECORDING_PLAYER_H

#include <deque>
#include <string>
#include <vector>

#include "players/player.h"
#include "tests/support/board_text.h"

// A player that writes every hook into a shared log as "name:Hook" and plays
// a script of moves, a pass being "pass". With nothing scripted it writes
// nothing, like a person who has handed in no move.
class RecordingPlayer : public Player {
  public:
    RecordingPlayer(std::string name, std::vector<std::string>* log)
        : name_(std::move(name)), log_(log) {}

    void Script(const std::vector<std::string>& moves) {
        script_.insert(script_.end(), moves.begin(), moves.end());
    }
    size_t Asked() const { return asked_; }

    void GetMove(Position* position, bool* isPass) override {
        ++asked_;
        Log("GetMove");
        if (script_.empty()) {
            return;
        }
        const std::string move = script_.front();
        script_.pop_front();
        if (move == "pass") {
            *isPass = true;
        } else {
            *position = Sq(move.c_str());
        }
    }
    void OnMatchBegin() override { Log("OnMatchBegin"); }
    void OnMatchEnd() override { Log("OnMatchEnd"); }
    void OnGameStart() override { Log("OnGameStart"); }
    void OnGameStop() override { Log("OnGameStop"); }
    void OnGameOver() override { Log("OnGameOver"); }
    void OnUndo() override { Log("OnUndo"); }
    void OnRedo() override { Log("OnRedo"); }

  private:
    void Log(const char* what) { log_->push_back(name_ + ":" + what); }

    std::string name_;
    std::vector<std::string>* log_;
    std::deque<std::string> script_;
    size_t asked_ = 0;
};

#endif

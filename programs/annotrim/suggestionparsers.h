// The four readers of Chessmaster 10's post-analysis sentences. Each recognises one kind of
// suggestion in one comment (braces included) and builds the text of one PGN variation:
//   cmuchbetter  "Much better is <move> ... leading to <moves>"
//   cbetteris    "Better is <move> ... leading to <moves>"
//   cleadsto2    "... leads to <move number>.<moves>"
//   cleadsto     "Leads to <moves>"
// They work on the text alone and never change the comment.
#pragma once

#include <cstdint>
#include <string>

namespace annotrim {

class csuggestion {
public:
    virtual ~csuggestion() = default;
    // The position (from 1) of the phrase's first letter when the comment holds this
    // suggestion; 0 when it does not.
    virtual int32_t VariationStart(const std::string& comment) const = 0;
    // Builds the first move, continuation and prose from the comment; previousMove is the
    // move before the comment in the game.
    void ParseComment(const std::string& comment, const std::string& previousMove);
    // "(", CR LF, ["{" prose "}" CR LF], first move, blank, continuation, CR LF, ")"; empty
    // when no continuation was found.
    std::string Variation();
    virtual std::string Get_Module() const = 0;

    const std::string& SuggestionText() const { return suggestion_; }
    const std::string& FirstMove() const { return firstMove_; }
    const std::string& Continuation() const { return continuation_; }
    const std::string& Prose() const { return prose_; }

protected:
    struct Forms {
        const char* phrase;
        const char* which;      // prose before the words after ", which "
        const char* andForm;    // prose before the words after " and "
        const char* annotation; // added to the first move; nullptr: the previous move is used
    };
    virtual const Forms& forms() const = 0;
    // The start of the suggestion text in the comment (from 1; 0 none).
    virtual int32_t suggestion_start(const std::string& comment) const = 0;
    // Where the moves begin in the suggestion text, and where the prose is looked for.
    virtual std::string moves_part() const = 0;
    virtual std::string prose_area() const = 0;

    // The phrase after "{" or a blank: the position of its first letter, 0 when absent.
    static int32_t phrase_start(const std::string& comment, const std::string& phrase);

    std::string suggestion_, firstMove_, continuation_, prose_;

private:
    void make_bigstring(const std::string& comment);
    void split_vary_move();
    void split_varymoves();
    void split_comment();
    std::string try_comment(const std::string& marker) const;
};

// "Much better is" and "Better is".
class cbetterkind : public csuggestion {
public:
    int32_t VariationStart(const std::string& comment) const override;

protected:
    int32_t suggestion_start(const std::string& comment) const override {
        return VariationStart(comment);
    }
    std::string moves_part() const override;
    std::string prose_area() const override;
};

class cmuchbetter : public cbetterkind {
public:
    std::string Get_Module() const override { return "cmuchbetter"; }

protected:
    const Forms& forms() const override;
};

class cbetteris : public cbetterkind {
public:
    std::string Get_Module() const override { return "cbetteris"; }

protected:
    const Forms& forms() const override;
};

// "leads to" and "Leads to".
class cleadskind : public csuggestion {
protected:
    int32_t suggestion_start(const std::string& comment) const override;
    std::string moves_part() const override;
    std::string prose_area() const override { return suggestion_; }
};

class cleadsto2 : public cleadskind {
public:
    int32_t VariationStart(const std::string& comment) const override;
    std::string Get_Module() const override { return "cleadsto2"; }

protected:
    const Forms& forms() const override;
};

class cleadsto : public cleadskind {
public:
    int32_t VariationStart(const std::string& comment) const override;
    std::string Get_Module() const override { return "cleadsto"; }

protected:
    const Forms& forms() const override;
};

} // namespace annotrim

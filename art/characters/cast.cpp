/*
 * Holds the cast as one fixed table that joins a character's file names, voice, drawing factory,
 * spoken lines and greetings. Cast() builds the table on its first call and then hands out the
 * same object, so a caller can keep a reference while the program runs. A remark is found by
 * taking a row and looking up its lines map with a number from RemarkCategories(). A picture comes
 * from calling the row's figure pointer, which makes a new Figure owned by the caller. The
 * category list and the map keys are written out separately and have to agree.
 */
#include "cast.h"

namespace reviva::chars {

// 0 pleased, 10 dismayed, 20 another's good luck, 30 someone else took the queen, 40 won the
// game, 50 lost the game, 60 idle chatter, 300 shot the moon, 310 took the queen, 320 gave the
// queen away, 330 took the jack, 340 lost the jack.
const std::vector<int>& RemarkCategories() {
  // The twelve numbers here are also the keys of the lines map in every row of Cast(). Nothing
  // checks this, so a category added here needs an entry in all six rows, or a lookup for it will
  // find no text.
  static const std::vector<int> categories = {0, 10, 20, 30, 40, 50, 60, 300, 310, 320, 330, 340};
  return categories;
}

// Rows keep the order in which they are pushed, so index 0 is Tov and index 5 is Glimmet_Gal.
// MakeSamFigure has no row, so code that walks this table does not meet that figure.
const std::vector<CastMember>& Cast() {
  // The lambda runs once, when the static is first initialised, and C++ makes other threads wait
  // until it is done. The table is const afterwards, so sharing the reference needs no lock.
  static const std::vector<CastMember> cast = [] {
    std::vector<CastMember> c;
    // The braces fill CastMember by position: file, folder, voice, factory, lines, greetings,
    // photoFrame. Inside the voice, pitch comes before speed, so this one has pitch 30 and speed
    // 140; swapping the two would still compile. A category written twice would also compile, but
    // the map would keep just one of its lists. The folder is the file name in lower case, here
    // and in the other rows.
    c.push_back(
        {"Tov",
         "tov",
         {"en+m3", 30, 140},
         &MakeTovFigure,
         {{0, {"Har! Fair winds at last!", "Now that's smooth sailing.", "Ho ho! The tide's turned my way."}},
          {10, {"Blow me down!", "Barnacles! That one stung.", "Har! The sea gives, the sea takes."}},
          {20, {"Well, shiver me timbers.", "Lucky breeze for you, matey.", "Somebody's got a fair wind tonight."}},
          {30, {"Har! She's found a new harbour!", "Mind the rocks, matey! Ho ho!", "Welcome aboard, Your Majesty!"}},
          {40, {"Land ho! The game is mine!", "A fine voyage, mates. Thank ye!", "Har har! Cocoa's on the captain!"}},
          {50, {"Well sailed, well sailed.", "I'll patch the sails for next time.", "Sunk, but smiling. Good game!"}},
          {60,
           {"Did I ever tell ye about the giant squid?", "Smells like rain over the harbour.",
            "Keep a weather eye on those hearts!"}},
          {300, {"Har! I netted the whole ocean!", "The moon and the stars, mates!", "Every last fish in the net!"}},
          {310, {"Arr, the Black Maria boarded me!", "A queen in my hold. Heavy cargo.", "Ho! I've been harpooned!"}},
          {320, {"Overboard she goes!", "There she goes, safe ashore. Har!", "A gift from the sea, matey."}},
          {330, {"Har! A jack in my net!", "Treasure! The jack is mine!", "Now there's a catch worth keeping."}},
          {340, {"Ye snatched my treasure!", "Drat, the jack slipped the hook.", "That jack swam right past me."}}},
         {"Ahoy there! Captain Tov, at your service.", "Har! Pull up a chair, matey.", "All hands to the table!"},
         false});
    // Highest pitch and fastest speech of the table, 65 and 175, against 30 and 140 for Tov.
    c.push_back(
        {"Rix",
         "rix",
         {"en+f3", 65, 175},
         &MakeRixFigure,
         {{0, {"Oh, I like where this is going.", "Smooth as silk, darling.", "Now that's how it's done."}},
          {10, {"Well, that's just rude.", "Ouch. Noted.", "Hmph. The cards have moods."}},
          {20, {"Beginner's luck, sweetie.", "Don't get used to it.", "Enjoy it while it lasts."}},
          {30,
           {"Sweetheart, that queen had your name on it.", "Ooh, she looks good on you!", "Told you she was trouble."}},
          {40, {"Read 'em and weep, darlings!", "Another night, another win.", "Was there ever any doubt?"}},
          {50, {"Fine. You win. This time.", "Lovely game. Rematch?", "I let you have that one."}},
          {60, {"No peeking at my cards.", "Somebody shuffle faster.", "I could do this all night."}},
          {300,
           {"Every heart at the table. You're welcome.", "The moon, darlings. All of it.",
            "Did you see that? Of course you did."}},
          {310, {"Oh, the queen and I go way back.", "Darn. Her again.", "Well, somebody had to take her."}},
          {320, {"Here, a present. Don't thank me.", "Off you go, Your Majesty.", "Catch, sweetie!"}},
          {330, {"Mine, mine, mine!", "The jack always comes home to me.", "Thank you kindly."}},
          {340, {"Hey, that jack was flirting with me!", "Fine, keep the jack.", "I'll remember that, darling."}}},
         {"Rix is in. Deal me.", "Hello, darlings. Ready to lose?", "Sit tight, this won't take long."},
         false});
    // Two of these remarks quote scores: thirteen points under 310 for the queen and minus ten
    // under 330 for the jack. They are plain text, so they do not follow a change in the scoring.
    c.push_back(
        {"Bem",
         "bem",
         {"en+klatt", 45, 150},
         &MakeBemFigure,
         {{0, {"Outcome: favourable. Thank you.", "My circuits are pleased.", "Efficiency: excellent."}},
          {10, {"Calculating... that was unwise.", "Error. Unexpected points.", "That result was not in my model."}},
          {20, {"Adjusting probabilities.", "Your luck exceeds the expected value.", "Noted. Recalibrating."}},
          {30,
           {"A queen has been relocated to you.", "Statistically, it was your turn.",
            "Please do not be sad. It is only points."}},
          {40,
           {"Victory achieved. Good game, humans.", "Game complete. I am delighted.",
            "Thank you for playing with a robot."}},
          {50, {"Defeat logged. Congratulations.", "I will update my strategy.", "Well played. My fans are spinning."}},
          {60, {"Beep. Just checking my batteries.", "Is anyone else getting warm?", "I enjoy this game. Also oil."}},
          {300,
           {"All points collected. Moon protocol complete.", "Shooting the moon: successful.",
            "Every heart accounted for."}},
          {310,
           {"I have received the queen. Unfortunate.", "Queen detected in my stack.",
            "Thirteen points added. Ouch, I think."}},
          {320,
           {"Queen transferred. Sorry.", "Delivering one queen. No signature required.",
            "Passing the queen was optimal."}},
          {330, {"Jack acquired. Minus ten points. Good.", "The jack is mine. Beep!", "Positive outcome: one jack."}},
          {340, {"The jack has left my vicinity.", "Jack lost. Logging the event.", "I wanted that jack. Sincerely."}}},
         {"Greetings. I am Bem. I will play politely.", "Hello. Systems ready.", "Bem online. Shall we begin?"},
         false});
    // One remark per category and a single greeting, where the rows above have three of each. Code
    // that picks a line must therefore use the size of the list and not assume a fixed count.
    c.push_back({"Umbrix",
                 "umbrix",
                 {"en+whisper", 50, 150},
                 &MakeUmbrixFigure,
                 {{0, {"Mm, nice."}},
                  {10, {"Oh dear."}},
                  {20, {"Hmm."}},
                  {30, {"Oh my."}},
                  {40, {"A fine game."}},
                  {50, {"Good game."}},
                  {60, {"Just a moment..."}},
                  {300, {"The moon..."}},
                  {310, {"Oh, the queen."}},
                  {320, {"There it goes."}},
                  {330, {"The jack."}},
                  {340, {"Ah, the jack."}}},
                 {"One moment, please..."},
                 false});
    // MakeGlimmetFigure takes a bool, but the figure field is a pointer to a function without
    // arguments. A lambda that captures nothing converts to such a pointer and fixes the argument;
    // adding a capture would stop this from compiling. The last value, true, marks the character
    // as carrying a picture frame, and the base PhotoOpening() returns an empty rectangle, so the
    // flag needs a figure that overrides it.
    c.push_back({"Glimmet_Guy",
                 "glimmet_guy",
                 {"en+m1", 50, 160},
                 [] { return MakeGlimmetFigure(false); },
                 {{0, {"Nice!", "That worked out."}},
                  {10, {"Aw, man.", "Oops."}},
                  {20, {"Lucky you.", "Nice play, I guess."}},
                  {30, {"Ha, she's all yours!", "Better you than me!"}},
                  {40, {"I won? I won!", "Good game, everyone!"}},
                  {50, {"Good game. Next time!", "You got me."}},
                  {60, {"Anyone want snacks?", "This is fun."}},
                  {300, {"I shot the moon!", "All of them! Wow!"}},
                  {310, {"Oh no, the queen.", "Ugh, the queen."}},
                  {320, {"Bye bye, queen!", "Here you go!"}},
                  {330, {"Got the jack!", "The jack is mine!"}},
                  {340, {"Hey, my jack!", "Missed the jack."}}},
                 {"Hi! Say cheese!", "Hey there, let's play!"},
                 true});
    // Shares its factory with the row above and passes true for the gal variant. Voice, remarks
    // and greetings are separate, so a change of wording in one row does not reach the other.
    c.push_back({"Glimmet_Gal",
                 "glimmet_gal",
                 {"en+f2", 60, 165},
                 [] { return MakeGlimmetFigure(true); },
                 {{0, {"Oh, lovely!", "Yes!"}},
                  {10, {"Oh, bother.", "Not ideal."}},
                  {20, {"Well done, you.", "Lucky!"}},
                  {30, {"She suits you!", "Ha! Enjoy her!"}},
                  {40, {"I won! Thanks, everyone!", "What a game!"}},
                  {50, {"Good game! Well played.", "Next round is mine."}},
                  {60, {"Smile for the picture!", "Whose turn is it?"}},
                  {300, {"I got the moon!", "Every single heart!"}},
                  {310, {"Oh no, not the queen.", "Eek, the queen!"}},
                  {320, {"Sorry, not sorry!", "She's yours now!"}},
                  {330, {"Ooh, the jack!", "Jack, come to me!"}},
                  {340, {"Aw, my jack.", "There goes the jack."}}},
                 {"Hi there! Ready for a picture?", "Hello! Let's have fun."},
                 true});
    return c;
  }();
  return cast;
}

}  // namespace reviva::chars

#include "quarle/data/remarks.h"

namespace tw::quarle {

// clang-format off
const std::array<RemarkClass, 5> remark_classes{{
    {"PEASANT", {
        "Please leave me be, I have work to finish before dark.",
        "The harvest was thin again. They took the better half of it.",
        "Keep your voice down, the guards have long ears.",
        "I used to sell bread by the well. Now there is no flour to be had.",
        "Have you seen my brother? He went to the mill and never came back.",
        "Do not look at the tower too long. People who do start to disappear.",
        "You are not from here, are you? Your boots are far too clean.",
        "If you want news, try the tavern. Just do not ask too many questions.",
        "They say the old mine is haunted. I say it is just the wind.",
        "Go away, I have nothing for you!",
    }},
    {"REBEL", {
        "Keep moving, we cannot be seen together.",
        "The day is coming when this town belongs to its people again.",
        "Watch the rooftops. Their sentries like to shoot first.",
        "We are short of everything except courage. Bring supplies if you can.",
        "Good to have another pair of hands. Stay sharp out there.",
        "Talk to the leader if you want work. I just guard this door.",
        "Every gate they lock is one more we will have to break.",
        "Do not trust anybody wearing the grey robes, not ever.",
        "The last scout who went in came back with a map and no eyes.",
        "Ready when you are, friend.",
    }},
    {"AGUARD", {
        "Move along, citizen. There is nothing to see here.",
        "Papers. No? Then you had better be on your way.",
        "The order watches over you. Be grateful.",
        "Loitering is an offence. So is asking questions.",
        "One more word and you will spend the night in the cells.",
        "I have orders to report anybody who looks suspicious. You look suspicious.",
        "The gates are closed until further notice.",
        "Keep your hands where I can see them.",
        "Do not make me call the others.",
        "Get lost, before I lose my temper!",
    }},
    {"BEGGAR", {
        "Spare a coin? Just one, for an old man with nothing.",
        "I once owned a cart and two mules. Look at me now.",
        "They come for the sick at night. I hide under the bridge.",
        "Bless you, stranger, even if your pockets are empty.",
        "Do not drink from the fountain. Trust me on that one.",
        "A hot meal, that is all I dream about these days.",
        "The guards kick us when they are bored. They are often bored.",
        "I hear things, you know. Nobody notices a beggar listening.",
        "My feet hurt. My back hurts. Everything hurts.",
        "Leave me alone, I have troubles enough!",
    }},
    {"PGUARD", {
        "No talking to the prisoners.",
        "You are not supposed to be in this wing.",
        "The warden does not like visitors, and neither do I.",
        "Every cell is full. Do not give me a reason to empty one.",
        "Step back from the bars.",
        "I count them every hour. If one is missing, somebody pays.",
        "The screaming stops after a while. You get used to it.",
        "Keep walking and do not look back.",
        "Shift change is soon. Then you are somebody else's trouble.",
        "Out of here, now!",
    }},
}};
// clang-format on

}  // namespace tw::quarle

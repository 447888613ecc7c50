#pragma once
// Korean particles fitted to the word before them: 가 after a syllable
// without a final consonant, 이 after one with it, and so on for every kind
// the game's texts use.

// The particle asked for; each has a form after a vowel and one after a
// final consonant (the 로 kinds also one after a final ㄹ).
enum ParticleKind : int {
    kParticleSubject,         // 가 / 이
    kParticleTopic,           // 는 / 은
    kParticleObject,          // 를 / 을
    kParticleAnd,             // 와 / 과
    kParticleAndTopic,        // 와는 / 과는
    kParticleAndOf,           // 와의 / 과의
    kParticleCopula,          // 라 / 이라
    kParticleQuote,           // 라고 / 이라고
    kParticleCalled,          // 라는 / 이라는
    kParticleIf,              // 라면 / 이라면
    kParticleTo,              // 로 / 으로
    kParticleToTopic,         // 로는 / 으로는
    kParticleToOf,            // 로의 / 으로의
    kParticleFrom,            // 로부터 / 으로부터
    kParticleFromOf,          // 로부터의 / 으로부터의
    kParticleFromToo,         // 로부터도 / 으로부터도
    kParticleVocative,        // (nothing) / 이
    kParticleKindCount,
};

// The CP949 form of the particle for the word (CP949) it follows, judged by
// its last two bytes: a Hangul syllable without a final consonant takes the
// vowel form; anything else (a final consonant, a Latin letter or digit, a
// word shorter than two bytes) the consonant form, except that the 로 kinds
// take their vowel form after the listed syllables with a final ㄹ. A kind
// outside 0-16 gives "ERR". Never null.
const char* GetParticle(const char* word, int kind);
